#include "bitmaptext/BitmapFont.h"

#include <set>

#include "bitmaptext/FontLibrary.h"
#include "engine/Log.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "ui/UnicodeText.h"

namespace Tolvan {

namespace {

constexpr char32_t kBlank = U' ';
constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
// The layer a new object has; a restyle back to "leave the default" returns a glyph to it.
constexpr int kEngineLayer = 0;

// A sorting layer the game never named draws in the default one; it is said once, not once a glyph.
const std::string& knownSortingLayer(const std::string& name) {
    static const std::string fallback = qm::SortingLayers::kDefault;
    static std::set<std::string, std::less<>> reported;
    if (name.empty()) return fallback;
    if (qm::SortingLayers::rank(name) >= 0) return name;
    if (reported.insert(name).second)
        qm::log::error("bitmap text: unknown sorting layer '{}' (drawn in '{}')", name, fallback);
    return fallback;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

std::shared_ptr<const GlyphTable> readXml(std::shared_ptr<qm::Texture> texture, std::string_view pathXML) {
    if (auto xml = FontLibrary::text(pathXML)) return GlyphTable::fromXml(std::move(texture), *xml, pathXML);
    return GlyphTable::fromLines(std::move(texture), {}, pathXML);
}

}  // namespace

BitmapFont::BitmapFont(std::shared_ptr<qm::Texture> texture, const std::vector<std::string>& lines,
                       std::string_view source)
    : table_(GlyphTable::fromLines(std::move(texture), lines, source)) {}

BitmapFont::BitmapFont(std::string_view pathPNG, const std::vector<std::string>& lines)
    : table_(GlyphTable::fromLines(FontLibrary::texture(pathPNG), lines, pathPNG)) {}

BitmapFont::BitmapFont(std::string_view pathPNG, std::string_view pathXML)
    : table_(readXml(FontLibrary::texture(pathPNG), pathXML)) {}

BitmapFont::BitmapFont(std::shared_ptr<qm::Texture> texture, std::string_view pathXML)
    : table_(readXml(std::move(texture), pathXML)) {}

BitmapFont::BitmapFont(std::shared_ptr<const GlyphTable> table) : table_(std::move(table)) {}

BitmapFont::BitmapFont(const BitmapFont& loaded, qm::Handle<qm::Object> labelObject)
    : labelObject(labelObject), table_(loaded.table_) {}

void BitmapFont::setParams(std::string value, float kerningPx, float spacePx) {
    text = std::move(value);
    kerning = kerningPx;
    space = spacePx;
}

void BitmapFont::takeOver(const BitmapFont& earlier) {
    if (!(earlier.labelObject == labelObject)) return;
    fontObject = earlier.fontObject;
    pen_ = earlier.pen_;
}

void BitmapFont::removeChildren() {
    fontObject.reset();
    qm::Object* label = labelObject.get();
    if (!label) return;
    // By name, so that the container an earlier label-bound font of this object made goes too.
    for (const auto& kid : label->children())
        if (qm::Object* child = kid.get(); child && !child->destroying() && child->name() == kContainerName)
            child->destroy();
}

void BitmapFont::build() {
    removeChildren();
    pen_ = 0.0f;
    if (!labelObject || blank(text)) return;
    // Decomposed Vietnamese letters become the precomposed ones the table holds.
    const std::u32string letters = qm::UnicodeText::letters(text);
    const GlyphTable& glyphs = *table_;
    // A character the font lacks ends the label: what comes before it is drawn, a leading blank included.
    if (!glyphs.has(letters.front())) return glyphs.reportMissing(letters.front());

    qm::Handle<qm::Object> container = qm::Object::create(kContainerName);
    // Kept in world placement, as every glyph is under the container: the text stands upright whatever the
    // label object's turn, and only the label's own scale fields size it along z.
    container->setParent(labelObject, true);
    container->setLocalPosition(glm::vec3(0.0f));
    if (layer != kDefaultLayer) container->setLayer(layer);
    fontObject = container;

    // The first glyph's bottom-left corner is the origin; its top and yoffset define the line's top.
    const float kern = kerning / kPixelsPerUnit;
    const char32_t first = letters.front();
    const auto [yoffset0, xadvance0] = glyphs.yoffsets_xadvances.at(first);
    makeGlyph(first, glm::vec3(0.0f));
    float pen = kern + xadvance0 / kPixelsPerUnit;
    const float lineTop = (glyphs.rects.at(first).w + yoffset0) / kPixelsPerUnit;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const char32_t letter = letters[i];
        if (letter == kBlank) {
            pen += space / kPixelsPerUnit;
            continue;
        }
        if (!glyphs.has(letter)) {
            glyphs.reportMissing(letter);
            break;
        }
        const auto [yoffset, xadvance] = glyphs.yoffsets_xadvances.at(letter);
        const float height = glyphs.rects.at(letter).w;
        makeGlyph(letter, {pen, lineTop + (-yoffset / kPixelsPerUnit + -height / kPixelsPerUnit), 0.0f});
        pen += kern + xadvance / kPixelsPerUnit;
    }
    pen_ = pen;
    place(*container);
}

qm::Handle<qm::Object> BitmapFont::makeGlyph(char32_t letter, glm::vec3 at) {
    qm::Handle<qm::Object> glyph = qm::Object::create(qm::UnicodeText::encode(std::u32string(1, letter)));
    glyph->add<qm::SpriteRenderer>(table_->sprites.at(letter));
    glyph->setParent(fontObject, true);
    if (layer != kDefaultLayer) glyph->setLayer(layer);
    dress(*glyph);
    glyph->setLocalPosition(at);
    return glyph;
}

void BitmapFont::dress(qm::Object& glyph) const {
    qm::Handle<qm::SpriteRenderer> renderer = glyph.get<qm::SpriteRenderer>();
    if (!renderer) return;
    renderer->setColor(color);
    const std::string& name = knownSortingLayer(sortingLayer);
    if (renderer->sortingLayer() != name) renderer->setSortingLayer(name);
    renderer->setOrder(sortingOrderInLayer);
}

void BitmapFont::place(qm::Object& container) const {
    glm::vec3 at(0.0f);
    // The aligned width is the final pen, in the container's units, so it is scaled as the glyphs are.
    if (alignment == kRight)
        at.x = -(pen_ * scaleX);
    else if (alignment == kCentre)
        at.x = pen_ * scaleX * -0.5f;
    container.setLocalPosition(at);
    container.setLocalScale({scaleX, scaleY, container.localScale().z});
}

void BitmapFont::restyle() {
    qm::Object* container = fontObject.get();
    if (!container || container->destroying()) return;
    container->setLayer(layer == kDefaultLayer ? kEngineLayer : layer);
    for (const auto& kid : container->children())
        if (qm::Object* glyph = kid.get()) dress(*glyph);
    place(*container);
}

}  // namespace Tolvan
