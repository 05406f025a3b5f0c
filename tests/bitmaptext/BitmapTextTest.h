#pragma once
// A fresh engine with a small hand-made font whose numbers are easy to follow, the baked fonts' resources set
// up for the readers, and helpers that list the glyphs a label shows.

#include <memory>
#include <string>
#include <vector>

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/Label.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

namespace qm {
class Texture;
}

namespace Tolvan::test {

class BitmapTextTest : public qm::test::EngineTest {
  protected:
    static constexpr int kAtlasSize = 64;  // px, square

    void SetUp() override;
    void TearDown() override;

    // A blank atlas of `width` x `height` px.
    static std::shared_ptr<qm::Texture> atlas(int width = kAtlasSize, int height = kAtlasSize);
    // The hand-made font: A (w 10, h 20, yoffset 5, xadvance 12), B (8, 16, 9, 9), "-" (6, 4, 20, 7),
    // "1" (7, 18, 7, 8), "Ắ" (9, 22, -5, 8).
    // Made afresh for every test, so that what it has reported is the test's own.
    const BitmapFont& fixture() const { return *fixture_; }

    // An object with a label on it.
    qm::Handle<Label> makeLabel(const std::string& name = "Label");
    // The label object's glyph containers that are not being destroyed.
    static std::vector<qm::Object*> containers(const qm::Object& labelObject);
    // The glyph objects of the label object's one container (none when it has none).
    static std::vector<qm::Object*> glyphs(const qm::Object& labelObject);
    // The characters those glyphs are named by, joined.
    static std::string shown(const qm::Object& labelObject);

  private:
    void makeFixture();

    std::unique_ptr<BitmapFont> fixture_;
};

}  // namespace Tolvan::test
