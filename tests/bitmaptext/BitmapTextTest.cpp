/*
 * Prepares the engine, font resources and fixture font for each test, and reads back what a label
 * shows from its object tree. The reading helpers build on each other: the live containers lead to
 * the glyph objects, whose names are joined into text.
 */
#include "BitmapTextTest.h"

#include "bitmaptext/FontLibrary.h"
#include "engine/ResourcePaths.h"
#include "engine/SortingLayers.h"
#include "platform/Texture.h"

namespace Tolvan::test {

void BitmapTextTest::SetUp() {
    EngineTest::SetUp();
    qm::SortingLayers::set({"Default", "12", "ButtonBG2"});
    FontLibrary::use(qm::ResourcePaths(std::filesystem::path(QM_TEST_BIN_DIR) / "assets"));
    makeFixture();
}

void BitmapTextTest::TearDown() {
    EngineTest::TearDown();
    FontLibrary::reset();
    fixture_.reset();
}

std::shared_ptr<qm::Texture> BitmapTextTest::atlas(int width, int height) {
    qm::Image image;
    image.width = width;
    image.height = height;
    // Opaque white in every pixel; the cast makes the product a size_t rather than an int.
    image.pixels.assign(static_cast<size_t>(width) * height, 0xffffffffu);
    return std::make_shared<qm::Texture>(std::move(image));
}

void BitmapTextTest::makeFixture() {
    // Each line holds x, y, width, height, yoffset, xadvance and the character, with y counted
    // from the atlas's top.
    fixture_ = std::make_unique<BitmapFont>(atlas(),
                                            std::vector<std::string>{
                                                "0 0 10 20 5 12 A",
                                                "10 0 8 16 9 9 B",
                                                "20 0 6 4 20 7 -",
                                                "30 0 7 18 7 8 1",
                                                "40 0 9 22 -5 8 Ắ",
                                            },
                                            "fixture");
}

qm::Handle<Label> BitmapTextTest::makeLabel(const std::string& name) {
    return qm::Object::create(name)->add<Label>();
}

std::vector<qm::Object*> BitmapTextTest::containers(const qm::Object& labelObject) {
    std::vector<qm::Object*> found;
    // Objects marked for destruction can still be among the children until a later step, so they
    // are passed over to count just the current layout.
    for (const auto& kid : labelObject.children())
        if (qm::Object* child = kid.get();
            child && !child->destroying() && child->name() == BitmapFont::kContainerName)
            found.push_back(child);
    return found;
}

std::vector<qm::Object*> BitmapTextTest::glyphs(const qm::Object& labelObject) {
    std::vector<qm::Object*> found;
    const auto made = containers(labelObject);
    // Two live containers also give an empty list, so a layout that failed to replace the old one
    // shows up as missing text.
    if (made.size() != 1) return found;
    for (const auto& kid : made.front()->children()) found.push_back(kid.get());
    return found;
}

std::string BitmapTextTest::shown(const qm::Object& labelObject) {
    std::string text;
    // Blanks make no glyph, so "A B" reads back as "AB".
    for (const qm::Object* glyph : glyphs(labelObject)) text += glyph->name();
    return text;
}

}  // namespace Tolvan::test
