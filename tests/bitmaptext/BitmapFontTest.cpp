#include <gtest/gtest.h>

#include "BitmapTextTest.h"
#include "engine/Camera.h"
#include "engine/RenderPass.h"
#include "engine/SpriteRenderer.h"

namespace Tolvan::test {
namespace {

using BitmapFontTest = BitmapTextTest;

struct Layout {
    const char* text;
    float kerning;
    float space;
    int alignment;
    float scaleX;
    std::vector<glm::vec2> glyphs;  // local positions in the container, world units
    float containerX;
};

// By hand, with the fixture's metrics: A is the first glyph, so the line's top is (20 + 5) / 100 = 0.25 and a
// glyph sits at 0.25 - (yoffset + h) / 100.
const Layout kLayouts[] = {
    {"AB", 0, 15, BitmapFont::kLeft, 1, {{0, 0}, {0.12f, 0.0f}}, 0},
    {"AB", 2, 15, BitmapFont::kLeft, 1, {{0, 0}, {0.14f, 0.0f}}, 0},
    // No kerning is added for the blank, only its space.
    {"A B", 2, 15, BitmapFont::kLeft, 1, {{0, 0}, {0.29f, 0.0f}}, 0},
    {"A   B", 0, 8, BitmapFont::kLeft, 1, {{0, 0}, {0.36f, 0.0f}}, 0},
    // Width 0.12 + 0.09 = 0.21, every glyph's kerning included: 0.25 with kerning 2.
    {"AB", 0, 15, BitmapFont::kRight, 1, {{0, 0}, {0.12f, 0.0f}}, -0.21f},
    {"AB", 2, 15, BitmapFont::kCentre, 1, {{0, 0}, {0.14f, 0.0f}}, -0.125f},
    {"AB", 0, 15, BitmapFont::kRight, 2, {{0, 0}, {0.12f, 0.0f}}, -0.42f},
    // A trailing blank widens the aligned width.
    {"AB ", 0, 15, BitmapFont::kRight, 1, {{0, 0}, {0.12f, 0.0f}}, -0.36f},
    {"A", 2, 15, BitmapFont::kCentre, 1, {{0, 0}}, -0.07f},
    {"A", 2, 15, 7, 1, {{0, 0}}, 0},  // any other alignment is left
    // "-" is short and low: the digit follows its own yoffset against the line top that "-" sets.
    {"-1", 0, 0, BitmapFont::kLeft, 1, {{0, 0}, {0.07f, 0.24f - 0.25f}}, 0},
    // Yoffset -5: the glyph's top is 5 px above the line top.
    {"AẮ", 0, 0, BitmapFont::kLeft, 1, {{0, 0}, {0.12f, 0.25f + 0.05f - 0.22f}}, 0},
};

TEST_F(BitmapFontTest, PlacesGlyphsByTheirMetricsSpacingAndAlignment) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(testing::Message() << "\"" << layout.text << "\" alignment " << layout.alignment);
        auto label = qm::Object::create("Label");
        BitmapFont font(fixture(), label);
        font.text = layout.text;
        font.kerning = layout.kerning;
        font.space = layout.space;
        font.alignment = layout.alignment;
        font.scaleX = layout.scaleX;
        font.build();

        const auto made = glyphs(*label);
        ASSERT_EQ(made.size(), layout.glyphs.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_NEAR(made[i]->localPosition().x, layout.glyphs[i].x, 1e-6f) << i;
            EXPECT_NEAR(made[i]->localPosition().y, layout.glyphs[i].y, 1e-6f) << i;
        }
        const qm::Object& container = *containers(*label).front();
        EXPECT_NEAR(container.localPosition().x, layout.containerX, 1e-6f);
        EXPECT_EQ(container.localScale().x, layout.scaleX);
    }
}

TEST_F(BitmapFontTest, ACharacterTheFontLacksEndsTheLabelThere) {
    expectError("fixture: the font has no glyph for \"Z\" (U+005A)");
    expectError("(U+000A)");
    expectError("(U+0020)");
    struct Case {
        const char* text;
        const char* shown;
    };
    for (const Case& test :
         {Case{"AZB", "A"}, Case{"ZAB", ""}, Case{"BA\nAB", "BA"}, Case{" AB", ""}, Case{"AB1Z", "AB1"}}) {
        SCOPED_TRACE(test.text);
        auto label = qm::Object::create("Label");
        BitmapFont font(fixture(), label);
        font.text = test.text;
        font.build();
        EXPECT_EQ(shown(*label), test.shown);
        EXPECT_EQ(containers(*label).size(), std::string(test.shown).empty() ? 0u : 1u);
    }
    // Said once a character, however often it is asked for.
    EXPECT_EQ(errors().size(), 3u);
}

TEST_F(BitmapFontTest, ANewLayoutReplacesTheOldGlyphsAndLeavesOtherChildren) {
    auto label = qm::Object::create("Label");
    label->setLocalPosition({2.0f, 1.0f, 0.0f});
    label->setLocalScale({0.5f, 0.5f, 1.0f});
    qm::Object::create("Icon", label);
    BitmapFont first(fixture(), label);
    first.text = "AB";
    first.build();
    // A newer font of the same label object removes what the first one made.
    BitmapFont second(fixture(), label);
    second.text = "BA1";
    second.build();
    frames(1);
    EXPECT_EQ(shown(*label), "BA1");
    EXPECT_TRUE(label->child("Icon"));
    ASSERT_EQ(containers(*label).size(), 1u);
    const qm::Object& container = *containers(*label).front();
    EXPECT_EQ(container.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(container.parent(), label);

    for (const char* nothing : {"", "   "}) {
        second.text = nothing;
        second.build();
        EXPECT_TRUE(containers(*label).empty());
        EXPECT_FALSE(second.fontObject);
    }
    frames(1);
    EXPECT_EQ(label->children().size(), 1u);
}

TEST_F(BitmapFontTest, LayerSortingLayerAndOrderReachEveryGlyph) {
    auto label = qm::Object::create("Label");
    label->setLayer(5);  // layer -1 leaves a new object's own layer, not the label's
    BitmapFont font(fixture(), label);
    font.text = "A B";
    font.sortingOrderInLayer = 3;
    font.color = {1.0f, 0.0f, 0.0f, 0.5f};
    font.build();
    for (const qm::Object* glyph : glyphs(*label)) {
        auto renderer = glyph->get<qm::SpriteRenderer>();
        EXPECT_EQ(glyph->layer(), 0);
        EXPECT_EQ(renderer->sortingLayer(), "Default");
        EXPECT_EQ(renderer->order(), 3);
        EXPECT_EQ(renderer->color(), glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
        EXPECT_EQ(renderer->sprite(), fixture().getSprites().at(glyph->name().front()));
    }

    font.layer = 7;
    font.sortingLayer = "ButtonBG2";
    font.sortingOrderInLayer = 1;
    font.build();
    EXPECT_EQ(containers(*label).front()->layer(), 7);
    ASSERT_EQ(glyphs(*label).size(), 2u);
    for (const qm::Object* glyph : glyphs(*label)) {
        EXPECT_EQ(glyph->layer(), 7);
        EXPECT_EQ(glyph->get<qm::SpriteRenderer>()->sortingLayer(), "ButtonBG2");
        EXPECT_EQ(glyph->get<qm::SpriteRenderer>()->order(), 1);
    }
}

TEST_F(BitmapFontTest, ALabelsGlyphsGoOutInOneBatch) {
    qm::Object::create("Camera")->add<qm::Camera>();
    auto label = qm::Object::create("Label");
    BitmapFont font(fixture(), label);
    font.text = "AB -1";
    font.space = 15;
    font.build();
    frames(1);
    qm::RenderPass pass;
    qm::DrawList list;
    pass.collect(list);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches().front().count, 4 * 6);
    EXPECT_EQ(list.batches().front().texture, fixture().getSprites().at(U'A')->texture);
}

}  // namespace
}  // namespace Tolvan::test
