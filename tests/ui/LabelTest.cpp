/*
 * Checks text from its letters up to the drawn corners: decoding and composing UTF-8, capitals,
 * wrapping and shrinking in a box, glyph images, and the atlas pages that hold them. Labels are
 * made without a camera or a screen and are measured through layout(), size() and geometry(). The
 * layouts() and rebuilds() counters tell a kept result from one worked out again. Two tests open
 * the font directly, to compare glyph measures with the baseline and the line metrics.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "platform/GlyphRasterizer.h"
#include "platform/Texture.h"
#include "support/EngineTest.h"
#include "ui/GlyphAtlas.h"
#include "ui/Label.h"
#include "ui/UnicodeText.h"

namespace qm {
namespace {

// At size 32 this does not fit a 300 x 90 box, which the shrinking test relies on.
constexpr const char* kLongVietnamese = "Chạm để thu hoạch nhé. Nhiệm vụ hoàn thành xuất sắc!";

class LabelTest : public test::EngineTest {
  protected:
    // label_ holds the newest label only. Tests that make two keep the returned references, so the
    // first label must live on after label_ moves to the second.
    Label& make(const std::string& text, glm::vec2 box, float fontSize = 32.0f) {
        auto object = Object::create("Label");
        label_ = object->add<Label>(text, fontSize);
        label_->setSize(box);
        return *label_;
    }
    // The box round every drawn corner, local units: min x, min y, max x, max y.
    static glm::vec4 ink(Label& label) {
        // Starts inside out, so the first corner sets all four sides. With no corners it stays
        // that way, minimum 1e9 and maximum -1e9.
        glm::vec4 out(1e9f, 1e9f, -1e9f, -1e9f);
        for (const UiVertex& corner : label.geometry()) {
            out.x = std::min(out.x, corner.position.x), out.y = std::min(out.y, corner.position.y);
            out.z = std::max(out.z, corner.position.x), out.w = std::max(out.w, corner.position.y);
        }
        return out;
    }
    static void expectInside(const glm::vec4& ink, const glm::vec4& box) {
        // The 0.01 units of slack on each side allow for rounding in the corner positions.
        EXPECT_GE(ink.x, box.x - 0.01f);
        EXPECT_GE(ink.y, box.y - 0.01f);
        EXPECT_LE(ink.z, box.z + 0.01f);
        EXPECT_LE(ink.w, box.w + 0.01f);
    }
    Handle<Label> label_;
};

TEST_F(LabelTest, ComposesSplitVietnameseLettersWhateverTheOrderOfMarks) {
    // "ệ" typed as e + circumflex + dot below, and as e + dot below + circumflex; "Ắ" as A + breve + acute.
    EXPECT_EQ(UnicodeText::letters("e\xCC\x82\xCC\xA3"), U"ệ");
    EXPECT_EQ(UnicodeText::letters("e\xCC\xA3\xCC\x82"), U"ệ");
    EXPECT_EQ(UnicodeText::letters("A\xCC\x86\xCC\x81"), U"Ắ");
    // Letters that arrive already composed pass through unchanged.
    EXPECT_EQ(UnicodeText::letters("Nhiệm vụ"), U"Nhiệm vụ");
    // Marks that compose with nothing stay, and broken bytes become a replacement mark, not a cut.
    EXPECT_EQ(UnicodeText::letters("x\xCC\x81"), U"x\u0301");
    // The literal is split in two because a hex escape takes in every hex digit after it, and b is
    // one.
    EXPECT_EQ(UnicodeText::letters("a\xFF"
                                   "b"),
              U"a\uFFFDb");
}

TEST_F(LabelTest, CapitalsTakeVietnameseLettersWithTheirMarksAndLeaveTheTextAsGiven) {
    // The division sign is a trap: it is U+00F7, among small letters whose capitals lie 32 lower,
    // and the same step would turn it into U+00D7, the multiplication sign. Digits, the apostrophe
    // and the slash must stay as they are too.
    const std::pair<const char*, std::u32string> cases[] = {
        {"Mục tiêu", U"MỤC TIÊU"},
        {"Đường phố ưa thích", U"ĐƯỜNG PHỐ ƯA THÍCH"},
        {"ắ ẫ ỹ ơ ũ ĩ ă é", U"Ắ Ẫ Ỹ Ơ Ũ Ĩ Ă É"},
        {"e\xCC\x82\xCC\xA3", U"Ệ"},  // split marks, composed first
        {"Friends' ranking 3/5 ÷", U"FRIENDS' RANKING 3/5 ÷"},
        {"MISSION 12", U"MISSION 12"},
    };
    for (const auto& [text, capitals] : cases)
        EXPECT_EQ(UnicodeText::capitals(UnicodeText::letters(text)), capitals) << text;
    Label& label = make("Mục tiêu", {400, 60});
    label.setCapitals(true);
    EXPECT_EQ(label.text(), "Mục tiêu");
    // Copied out before the setting changes, because the next layout() gives the width of the text
    // as typed.
    const float capital = label.layout().printed.x;
    label.setCapitals(false);
    EXPECT_LT(label.layout().printed.x, capital) << "the capitals are not what is drawn";
}

TEST_F(LabelTest, WrapsAndShrinksLongVietnameseTextInsideItsBox) {
    struct Case {
        glm::vec2 box;
        Label::Align align;
    };
    for (const Case& c : {Case{{300, 90}, Label::Align::Left}, Case{{200, 200}, Label::Align::Center},
                          Case{{160, 60}, Label::Align::Right}, Case{{600, 40}, Label::Align::Center}}) {
        Label& label = make(kLongVietnamese, c.box);
        label.setAlign(c.align);
        // The outline belongs to the drawn corners, so it has to fit in the box along with the
        // letters.
        label.setOutline(glm::vec4(0.3f, 0.2f, 0.1f, 1.0f), 3.0f);
        const auto& laid = label.layout();
        EXPECT_TRUE(laid.fits);
        EXPECT_LE(laid.fontSize, 32.0f);
        EXPECT_EQ(label.size(), c.box) << "a shrinking label keeps its box";
        expectInside(ink(label), label.localRect());
    }
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsNeeded) {
    Label& roomy = make("OK", {200, 60});
    EXPECT_FLOAT_EQ(roomy.printedSize(), 32.0f);
    Label& tight = make(kLongVietnamese, {300, 90});
    const float size = tight.printedSize();
    EXPECT_LT(size, 32.0f);
    // Half a step larger would no longer fit.
    TextLayout::Settings larger;
    larger.fontSize = size + TextLayout::kShrinkStep;
    larger.box = {300, 90};
    // ResizeHeight keeps the width of 300 and lets the height follow the text, so box.y tells how
    // much room the larger size needs. A mode that shrinks would only fit the text again and hide
    // the difference.
    larger.overflow = Label::Overflow::ResizeHeight;
    EXPECT_GT(TextLayout::lay(UnicodeText::letters(kLongVietnamese), larger, GlyphAtlas::shared()).box.y,
              90.0f);
}

TEST_F(LabelTest, LineBoxLeavesRoomForStackedToneMarks) {
    // One line exactly as tall as the line box: capitals with two stacked marks and letters with marks below
    // still fall inside it.
    Label& label = make("ẪẮẴ Ặỵ", {400, 10});
    // Replaces the 10 units of height given above with the text's own, so a single line makes the
    // box exactly lineHeight tall.
    label.setOverflow(Label::Overflow::ResizeHeight);
    const auto& laid = label.layout();
    ASSERT_EQ(laid.lines, 1);
    EXPECT_FLOAT_EQ(label.size().y, laid.lineHeight);
    expectInside(ink(label), label.localRect());
    // The room is needed: the stacked marks reach above the font's own ascent.
    std::string error;
    auto font = GlyphRasterizer::open(GlyphAtlas::kDefaultFont, error);
    ASSERT_TRUE(font) << error;
    // Both values are asked for at the label's own bucket, so they are in the same pixels and can
    // be compared directly.
    EXPECT_GT(font->glyph(U'Ẫ', laid.bucket)->top, font->lineMetrics(laid.bucket).ascent);
}

TEST_F(LabelTest, ResizeFreelyTakesTheTextsSizeOnOneLine) {
    Label& label = make("Mission 12", {10, 10});
    // The 10 x 10 box no longer limits the text: the width passes 100 and the line stays whole.
    label.setOverflow(Label::Overflow::ResizeFreely);
    const auto& laid = label.layout();
    EXPECT_EQ(laid.lines, 1);
    EXPECT_GT(label.size().x, 100.0f);
    expectInside(ink(label), label.localRect());
}

TEST_F(LabelTest, BreaksAWordLongerThanTheBoxAndKeepsHardBreaks) {
    Label& label = make("Supercalifragilistic\nok", {120, 30});
    label.setOverflow(Label::Overflow::ResizeHeight);
    const auto& laid = label.layout();
    // The long word takes at least two lines in 120 units, and "ok" starts another after the hard
    // break.
    EXPECT_GE(laid.lines, 3);
    expectInside(ink(label), label.localRect());
}

TEST_F(LabelTest, LaysOutOnlyWhenTextBoxOrSettingsChange) {
    Label& label = make("Harvest 8 wheat", {300, 50});
    label.geometry();
    // Taken after a first geometry() call, so the initial layout is already counted.
    const int once = label.layouts();
    label.geometry();
    // Setting the same string again must not count as a change.
    label.setText("Harvest 8 wheat");
    label.setColor(glm::vec4(1, 1, 1, 0.5f));  // alpha only: no layout, no rebuild
    label.geometry();
    EXPECT_EQ(label.layouts(), once);
    const int rebuilt = label.rebuilds();
    label.setText("Sell 12 breads");
    // Asking for the geometry after each setter makes every change do its own work. Without these
    // calls several changes could be answered by one layout.
    label.geometry();
    label.setSize({200, 50});
    label.geometry();
    label.setFontSize(20.0f);
    label.geometry();
    EXPECT_EQ(label.layouts(), once + 3);
    label.setColor(glm::vec4(1, 0, 0, 1));  // a new colour remakes the corners, not the layout
    label.geometry();
    EXPECT_EQ(label.layouts(), once + 3);
    // The new text, box and font size each remake the corners along with the layout, and the red
    // colour adds the fourth rebuild.
    EXPECT_EQ(label.rebuilds(), rebuilt + 4);
}

TEST_F(LabelTest, RasterisedLettersSitOnTheBaselineAndOutlinesSurroundThem) {
    std::string error;
    auto font = GlyphRasterizer::open(GlyphAtlas::kDefaultFont, error);
    ASSERT_TRUE(font) << error;
    // The third argument asks for an outline band 3 px wide. It adds 3 on both sides, so the width
    // grows by 6, left moves back by 3 and top rises by 3.
    const auto capital = font->glyph(U'H', 40), descender = font->glyph(U'p', 40),
               band = font->glyph(U'H', 40, 3);
    ASSERT_TRUE(capital && descender && band);
    // top counts upwards from the baseline, so top - height is the glyph's lower edge: about 0 for
    // H, negative for p.
    EXPECT_NEAR(capital->top - capital->height, 0, 1) << "a capital stands on the baseline";
    EXPECT_LT(descender->top - descender->height, -5) << "a descender hangs below it";
    EXPECT_NEAR(band->width, capital->width + 6, 1);
    EXPECT_NEAR(band->left, capital->left - 3, 1);
    EXPECT_NEAR(band->top, capital->top + 3, 1);
    EXPECT_FALSE(font->glyph(U'\uE000', 40)) << "a letter the font lacks";
    EXPECT_FALSE(GlyphRasterizer::open("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

TEST_F(LabelTest, GlyphsStayFoundWhenTheirPageGrows) {
    // An atlas of its own, so letters that other tests put in the shared one cannot have grown the
    // page beforehand.
    GlyphAtlas atlas(GlyphAtlas::kDefaultFont);
    const int size = 96;
    // Kept from before the page grows. Its pixel rectangle must still be right afterwards, as it
    // is not asked for again.
    const GlyphAtlas::Glyph first = atlas.glyph(U'Ắ', size);
    const glm::vec2 before = atlas.pageSize(size);
    for (char32_t letter : std::u32string(U"abcdefghijklmnopqrstuvwxyzĂÂĐÊÔƠƯàáạảãăằắặẳẵâầấậẩẫèéẹẻẽêềếệểễ"))
        atlas.glyph(letter, size, 2);
    const glm::vec2 after = atlas.pageSize(size);
    EXPECT_GT(after.x, before.x);
    // The first letter's pixels are where its rectangle says, in the grown page.
    const Image& page = atlas.texture(size)->pixels();
    EXPECT_EQ(page.width, int(after.x));
    int covered = 0;
    // The rectangle runs from (x, y) up to but not including (z, w). A pixel counts when its top
    // byte, the alpha, is above 128, and a fifth of the glyph's area must count: for a 60 x 80
    // glyph, more than 960 pixels.
    for (int y = int(first.rect.y); y < int(first.rect.w); ++y)
        for (int x = int(first.rect.x); x < int(first.rect.z); ++x) covered += (page.at(x, y) >> 24) > 128;
    EXPECT_GT(covered, int(first.size.x * first.size.y) / 5);
}

TEST_F(LabelTest, LabelsOfOneSizeShareAnAtlasPage) {
    Label& first = make("Đóng", {200, 50}, 24.0f);
    Label& second = make("Close", {200, 50}, 24.0f);
    first.geometry();
    second.geometry();
    // The atlas looks up its pages by size, so equal buckets lead both labels to the same page.
    EXPECT_EQ(first.layout().bucket, second.layout().bucket);
}

}  // namespace
}  // namespace qm
