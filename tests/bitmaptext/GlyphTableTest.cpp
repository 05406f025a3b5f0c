/*
 * Checks how glyph tables are read, from text lines and from XML, and what the baked fonts
 * contain. Small tables with hand-worked numbers cover parsing, error reports and the turn from y
 * counted downwards to rectangles counted upwards. The last test loads each baked font through the
 * library and compares its characters and advances with a fixed list.
 */
#include <gtest/gtest.h>

#include <set>

#include "BitmapTextTest.h"
#include "bitmaptext/FontLibrary.h"
#include "engine/Sprite.h"
#include "platform/Texture.h"

namespace Tolvan::test {
namespace {

using GlyphTableTest = BitmapTextTest;

TEST_F(GlyphTableTest, ReadsGoodLinesAndLogsEachBadOneWithItsLineNumber) {
    for (const char* cause : {"odd: line 2: 5 fields", "odd: line 3: no character", "odd: line 4: field 1",
                              "odd: line 5: \"A\" (U+0041) is described twice", "odd: line 7: \"QR\" is more",
                              "odd: line 8: the rectangle 60 60 10 10", "odd: line 9: field 3"})
        expectError(cause);
    const BitmapFont font(atlas(),
                          std::vector<std::string>{
                              "0 0 10 20 5 12 A",
                              "1 2 3 4 5",                     // too short
                              "0 30 5 5 0 6 ",                 // a blank cannot be described
                              "x 0 5 5 0 6 Z",                 // not a number
                              "0 30 5 5 0 6 A",                // the first A stays
                              "",                              // passed over
                              "0 40 5 5 0 6 QR",               // two characters
                              "60 60 10 10 0 6 O",             // outside the 64 x 64 atlas
                              "0 40  5 0 6 P",                 // two blanks make an empty field
                              "40 0 9 22 -5 8 Ắ",              // three bytes, one character
                              "50 20 9 24 -4 8 A\xCC\x81",     // A and a combining acute: stored as Á
                              "30 30 4 6 1 5 C extra fields",  // fields after the character are not read
                              "20 30 4 6 1 5 D\r",             // a Windows line end
                          },
                          "odd");
    // Of the thirteen lines, seven are reported, one is empty and five give a glyph.
    EXPECT_EQ(errors().size(), 7u);

    // What survives: the first A, and the four good lines at the end. The loop looks each up in
    // both maps, since rectangles and metrics are stored apart.
    const std::u32string expected = U"AẮÁCD";
    ASSERT_EQ(font.getRects().size(), expected.size());
    for (char32_t letter : expected) {
        EXPECT_EQ(font.getSprites().count(letter), 1u) << static_cast<uint32_t>(letter);
        EXPECT_EQ(font.get_YOffset_XAdvance().count(letter), 1u) << static_cast<uint32_t>(letter);
    }
    // The table counts y from the atlas's top, the rectangles from its bottom.
    EXPECT_EQ(font.getRects().at(U'A'), glm::vec4(0, 44, 10, 20));
    EXPECT_EQ(font.get_YOffset_XAdvance().at(U'A'), std::pair(5.0f, 12.0f));
    EXPECT_EQ(font.get_YOffset_XAdvance().at(U'Ắ'), std::pair(-5.0f, 8.0f));
    // Found under the single letter Á although its line spelled it as A and a mark. Its y is 64 -
    // 20 - 24 = 20.
    EXPECT_EQ(font.getRects().at(U'Á'), glm::vec4(50, 20, 9, 24));

    const qm::Sprite& sprite = *font.getSprites().at(U'Ắ');
    EXPECT_EQ(sprite.size, glm::vec2(9, 22));
    EXPECT_EQ(sprite.pivot, glm::vec2(0, 0));
    // At 100 px to a unit, this 9 x 22 px glyph is 0.09 x 0.22 units.
    EXPECT_EQ(sprite.pixelsPerUnit, 100.0f);
    // Left, top, right, bottom as fractions of the 64 px atlas. Here v still counts from the top:
    // 0 to 22, where the rectangle's y would be 64 - 22 = 42.
    EXPECT_EQ(sprite.uv, glm::vec4(40 / 64.0f, 0, 49 / 64.0f, 22 / 64.0f));
}

TEST_F(GlyphTableTest, RectangleIsCountedFromTheAtlasBottom) {
    // The atlas is not square, so taking the width for the height would show: 512 - 0 - 33 = 479.
    const BitmapFont font(atlas(200, 512), std::vector<std::string>{"140 0 19 33 49 20 A"});
    EXPECT_EQ(font.getRects().at(U'A'), glm::vec4(140, 479, 19, 33));
}

TEST_F(GlyphTableTest, XmlFormTakesAttributesByPosition) {
    // Belongs to the last line of the test, where the XML is cut off.
    expectError("Font/Broken");
    const std::string xml = R"(<glyphs>
        <g a="0" b="0" c="10" d="20" e="5" f="12" g="A"/>
        <glyph x="10" y="0" w="8" h="16" yoffset="9" xadvance="9" char="B"/>
    </glyphs>)";
    // The first glyph's attributes have meaningless names and the second's have telling ones; both
    // must be read alike, by their place. B's y becomes 64 - 0 - 16 = 48.
    auto table = GlyphTable::fromXml(atlas(), xml, "Font/Glyphs");
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ(table->rects.at(U'B'), glm::vec4(10, 48, 8, 16));
    EXPECT_EQ(table->yoffsets_xadvances.at(U'A'), std::pair(5.0f, 12.0f));
    // Broken XML gives an empty table rather than a null one, so the size can be asked for.
    EXPECT_EQ(GlyphTable::fromXml(atlas(), "<glyphs><g", "Font/Broken")->size(), 0u);
}

// Each baked font: xadvance is its glyph width plus this many px in every line.
struct Baked {
    const char* name;
    // A glyph 10 px wide advances 11 px in Help (+1) and 7 px in Money (-3).
    float advanceOverWidth;
};

constexpr Baked kBaked[] = {{"Help", 1},  {"Money", -3},  {"New1", -5},  {"New2", 1},
                            {"New3", -4}, {"Social2", 1}, {"Social", -4}};

TEST_F(GlyphTableTest, EveryBakedFontHoldsTheSameTwoHundredAndNineteenCharacters) {
    // Each accented letter has to be a single code point here, as the set below is built from
    // separate char32_t values.
    const std::u32string capitals =
        U"AÁÀẢÃẠĂẮẰẲẴẶÂẤẦẨẪẬEÉÈẺẼẸÊẾỀỂỄỆIÍÌỈĨỊOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢYÝỲỶỸỴUÚÙỦŨỤƯỨỪỬỮỰBCDĐFGHJKLMNPQRSTVWXZ";
    const std::u32string small =
        U"aáàảãạăắằẳẵặâấầẩẫậeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợyýỳỷỹỵuúùủũụưứừửữựbcdđfghjklmnpqrstvwxz";
    const std::u32string all = capitals + small + U"0123456789" + U"!?,.:;\"'$%&()-+=/|\\~@^*";
    const std::set<char32_t> expected(all.begin(), all.end());
    // 93 capitals, 93 small letters, 10 digits and 23 signs make 219. The set drops duplicates, so
    // a letter listed twice above would fail here.
    ASSERT_EQ(expected.size(), 219u);

    for (const Baked& baked : kBaked) {
        SCOPED_TRACE(baked.name);
        auto font = FontLibrary::font(baked.name);
        std::set<char32_t> held;
        for (const auto& [letter, rect] : font->getRects()) {
            held.insert(letter);
            // The third component of the rectangle is the glyph's width. `at` throws if a letter
            // has a rectangle but no metrics.
            EXPECT_EQ(font->get_YOffset_XAdvance().at(letter).second, rect.z + baked.advanceOverWidth)
                << static_cast<uint32_t>(letter);
        }
        // Comparing whole sets catches extra characters as well as missing ones.
        EXPECT_EQ(held, expected);
    }
    EXPECT_EQ(FontLibrary::tablesRead(), 7);
}

}  // namespace
}  // namespace Tolvan::test
