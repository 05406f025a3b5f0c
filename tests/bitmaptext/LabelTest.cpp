/*
 * Checks when a Label lays its text out afresh and when it keeps the glyphs it has. Tests write
 * the label's public fields, which take effect at refresh(), or call createLabel(), which binds a
 * font and shows the text at once. The results are read from the scene objects below the label,
 * while layouts() counts the layouts made so far. Comparing glyph pointers before and after a
 * refresh tells a restyled glyph from a new one.
 */
#include <gtest/gtest.h>

#include "BitmapTextTest.h"
#include "engine/SpriteRenderer.h"

namespace Tolvan::test {
namespace {

using LabelTest = BitmapTextTest;

// Reads the colour from the glyph's renderer rather than from the label, so a test sees whether a
// style change has reached the glyph.
glm::vec4 tint(const qm::Object& glyph) {
    return glyph.get<qm::SpriteRenderer>()->color();
}

TEST_F(LabelTest, AnUnboundLabelShowsNothingOnRefresh) {
    auto label = makeLabel();
    label->text = "AB";
    label->refresh();
    EXPECT_FALSE(label->bitmapFont);
    EXPECT_TRUE(containers(label->object()).empty());
    EXPECT_EQ(label->layouts(), 0);
}

TEST_F(LabelTest, CreateLabelSetsTextKerningAndSpaceThenShows) {
    auto label = makeLabel();
    label->createLabel(fixture(), "A B", 2, 8);
    EXPECT_EQ(shown(label->object()), "AB");
    // The space makes no glyph of its own, so index 1 is B. Its x is in hundredths: 0.22 here and
    // 0.27 below differ by 7 more for the space (15 - 8) and 2 less for the kerning, which
    // therefore counts once between A and B.
    EXPECT_FLOAT_EQ(glyphs(label->object())[1]->localPosition().x, 0.22f);

    // The short forms put the space back to 15 and the kerning to 0.
    label->createLabel(fixture(), "A B");
    EXPECT_EQ(label->kerning, 0.0f);
    EXPECT_EQ(label->space, Label::kDefaultSpace);
    EXPECT_FLOAT_EQ(glyphs(label->object())[1]->localPosition().x, 0.27f);

    label->createLabel(fixture());
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(containers(label->object()).empty());
}

TEST_F(LabelTest, RefreshShowsTheNewTextAndOnlyIt) {
    auto label = makeLabel();
    label->createLabel(fixture(), "A1", 0, 10);
    label->text = "BA-";
    label->refresh();
    EXPECT_EQ(shown(label->object()), "BA-");
    // Bound again, to the same font: still one container, showing the second text.
    label->createLabel(fixture(), "1B", 0, 10);
    frames(1);
    EXPECT_EQ(shown(label->object()), "1B");
    EXPECT_EQ(containers(label->object()).size(), 1u);
    EXPECT_EQ(label->object().children().size(), 1u);
}

TEST_F(LabelTest, ARefreshThatChangesNothingLaysNothingOut) {
    auto label = makeLabel();
    label->createLabel(fixture(), "AB", 0, 10);
    const auto before = glyphs(label->object());
    for (int i = 0; i < 3; ++i) {
        label->refresh();
        frames(1);
    }
    // Binding the same font again with the same values is no change either.
    label->createLabel(fixture(), "AB", 0, 10);
    EXPECT_EQ(label->layouts(), 1);
    EXPECT_EQ(glyphs(label->object()), before);

    // Only a change of text, spacing, font or layer makes the glyphs afresh.
    const BitmapFont other(atlas(), std::vector<std::string>{"0 0 10 20 5 12 A", "10 0 8 16 9 9 B"}, "other");
    // The first createLabel() made layout 1. The changes pile up on the same label, one layout
    // each, so the count ends at 6; in the last case createLabel() lays out itself and the refresh
    // after it adds none.
    int expected = 1;
    for (auto change : std::initializer_list<void (*)(Label&, const BitmapFont&)>{
             [](Label&l, const BitmapFont&) { l.text = "BA"; },
             [](Label&l, const BitmapFont&) { l.kerning = 3; },
             [](Label&l, const BitmapFont&) { l.space = 4; },
             [](Label&l, const BitmapFont&) { l.layer = 2; },
             [](Label&l, const BitmapFont&font) { l.createLabel(font, l.text, l.kerning, l.space); },
         }) {
        change(*label, other);
        label->refresh();
        EXPECT_EQ(label->layouts(), ++expected);
    }
    EXPECT_EQ(label->bitmapFont->table(), other.table());
}

TEST_F(LabelTest, StyleChangesShowAtTheNextRefreshOnTheSameGlyphs) {
    auto label = makeLabel();
    label->createLabel(fixture(), "AB", 0, 10);
    const auto made = glyphs(label->object());

    label->color = {0.5f, 0.25f, 0.0f, 1.0f};
    EXPECT_EQ(tint(*made[0]), glm::vec4(1.0f));  // not before the refresh

    label->alignment = BitmapFont::kRight;
    label->scaleX = 2;
    label->sortingLayer = "12";
    label->sortingOrderInLayer = 4;
    label->refresh();
    EXPECT_EQ(glyphs(label->object()), made);
    EXPECT_EQ(label->layouts(), 1);
    // This reference is used again after the second refresh below, which holds only because style
    // changes keep the container.
    const qm::Object& container = *containers(label->object()).front();
    // Right alignment moves the container left by the scaled text width: 0.21 for "AB" times
    // scaleX 2 gives 0.42.
    EXPECT_FLOAT_EQ(container.localPosition().x, -0.42f);
    EXPECT_EQ(container.localScale().x, 2.0f);
    for (const qm::Object* glyph : made) {
        EXPECT_EQ(tint(*glyph), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f));
        EXPECT_EQ(glyph->get<qm::SpriteRenderer>()->sortingLayer(), "12");
        EXPECT_EQ(glyph->get<qm::SpriteRenderer>()->order(), 4);
    }
    // Back to the defaults: the same as a fresh layout would give.
    label->sortingLayer = "";
    label->alignment = BitmapFont::kLeft;
    label->refresh();
    EXPECT_EQ(made[0]->get<qm::SpriteRenderer>()->sortingLayer(), "Default");
    // The left edge stays at 0 although scaleX is still 2.
    EXPECT_EQ(container.localPosition().x, 0.0f);
}

TEST_F(LabelTest, GlyphsDestroyedBySomeoneElseAreMadeAgain) {
    auto label = makeLabel();
    label->createLabel(fixture(), "AB", 0, 10);
    // No field of the label changes here, so the refresh has to notice the lost container itself;
    // comparing text, font and spacing alone would leave the label blank.
    containers(label->object()).front()->destroy();
    label->refresh();
    frames(1);
    EXPECT_EQ(shown(label->object()), "AB");
    EXPECT_EQ(label->layouts(), 2);
}

}  // namespace
}  // namespace Tolvan::test
