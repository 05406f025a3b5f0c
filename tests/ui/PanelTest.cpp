/*
 * Checks how panels clip, fade and order the pictures below them. Most tests draw a single sprite
 * into a DrawList through the fixture's camera, then read the batch's clip rectangle, the corner
 * colours, or the lack of any batch. The clipping test with buttons sends a real tap, and the
 * depth test also runs a RenderPass over the whole scene. Panels take effect through the parent
 * chain, so where a sprite is attached decides which of them apply.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/RenderPass.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm {
namespace {

class PanelTest : public test::UiTest {
  protected:
    // A 100 x 100 picture at `at` under `parent`.
    Handle<UiSprite> square(Handle<Object> parent, glm::vec2 at, int depth = 0) {
        auto object = make("Square", parent, at);
        auto sprite = object->add<UiSprite>(picture());
        sprite->setSize({100, 100});
        sprite->setDepth(depth);
        return sprite;
    }
    // Draws this sprite alone, without a render pass, so other widgets in the scene add nothing to
    // the list.
    DrawList drawn(UiSprite& sprite) {
        DrawList list;
        sprite.draw(list, camera_->get<Camera>()->view());
        return list;
    }
};

TEST_F(PanelTest, ClipRectangleFollowsTheOffsetAndNestedPanelsIntersect) {
    auto outer = make("Outer");
    auto clip = outer->add<Panel>();
    clip->setClipping(Panel::Clipping::Hard);
    clip->setClipRegion({0, 0}, {400, 200});
    auto sprite = square(outer, {0, 0});

    DrawList list = drawn(*sprite);
    ASSERT_EQ(list.batches().size(), 1u);
    // The rectangle is x, y, width and height in screen pixels. The region's centre falls at (640,
    // 360), so 400 x 200 starts at 640 - 200 = 440 and 360 - 100 = 260.
    EXPECT_EQ(list.batches()[0].clip, glm::vec4(440, 260, 400, 200));

    // Scrolled: the object moves 50 right, the offset 50 left; the window stays where it was.
    outer->setLocalPosition({50, 0, 0});
    clip->setClipOffset({-50, 0});
    EXPECT_EQ(drawn(*sprite).batches()[0].clip, glm::vec4(440, 260, 400, 200));

    // The -50 cancels the outer object's shift of 50, which centres the inner panel on the outer
    // window.
    auto inner = make("Inner", outer, {-50, 0});
    auto innerClip = inner->add<Panel>();
    innerClip->setClipping(Panel::Clipping::Hard);
    innerClip->setClipRegion({0, 0}, {200, 400});
    auto nested = square(inner, {0, 0});
    // Alone, the inner window would span 540 to 740 across and 160 to 560 down. The outer one
    // allows 260 to 460 down, which leaves 200 x 200 at (540, 260).
    EXPECT_EQ(drawn(*nested).batches()[0].clip, glm::vec4(540, 260, 200, 200));
}

TEST_F(PanelTest, WidgetOutsideTheWindowIsNotDrawnAndItsButtonTakesNoTap) {
    auto list = make("List");
    auto clip = list->add<Panel>();
    clip->setClipping(Panel::Clipping::Hard);
    clip->setClipRegion({0, 0}, {300, 100});
    // Spans 150 to 250 in height, while the window ends at 50, so no part of it shows.
    auto hidden = square(list, {0, 200}, 10);
    EXPECT_TRUE(drawn(*hidden).batches().empty());
    EXPECT_FALSE(drawn(*square(list, {0, 0})).batches().empty());

    auto button = hidden->object().add<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    // What lies under the hidden button, outside the window, takes the press instead.
    auto under = make("Under", {}, {0, 200});
    under->add<UiSprite>(picture())->setSize({100, 100});
    auto beneath = under->add<Button>();
    int underneath = 0;
    beneath->onClick.add([&] { ++underneath; });
    tap(screenOf(hidden->object()));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(underneath, 1);
}

TEST_F(PanelTest, AlphaMultipliesDownNestedPanelsAndSoftEdgesFade) {
    auto outer = make("Outer");
    outer->add<Panel>()->setAlpha(0.5f);
    auto inner = make("Inner", outer);
    auto innerPanel = inner->add<Panel>();
    innerPanel->setAlpha(0.5f);
    auto sprite = square(inner, {0, 0});
    sprite->setAlpha(0.8f);
    // Both panels and the sprite multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(sprite->finalAlpha(), 0.2f);

    innerPanel->setAlpha(0.0f);
    EXPECT_TRUE(drawn(*sprite).batches().empty()) << "a fully faded panel draws nothing";

    auto soft = make("Soft");
    auto softPanel = soft->add<Panel>();
    softPanel->setClipping(Panel::Clipping::Soft);
    softPanel->setClipRegion({0, 0}, {200, 200});
    softPanel->setClipSoftness({20, 20});
    auto faded = square(soft, {0, 0});
    faded->setType(UiSprite::Type::Filled);  // drawn through its own corners, which soft clipping fades
    faded->setSize({200, 200});
    DrawList out = drawn(*faded);
    ASSERT_FALSE(out.vertices().empty());
    for (const Vertex& corner : out.vertices())
        EXPECT_EQ(corner.color >> 24, 0u) << "corners on the edge fade out";
}

TEST_F(PanelTest, PanelDepthOrdersBeforeWidgetDepth) {
    auto back = make("Back");
    auto backPanel = back->add<Panel>();
    auto front = make("Front");
    auto frontPanel = front->add<Panel>();
    frontPanel->setDepth(1);
    auto high = square(back, {0, 0}, 50);
    auto low = square(front, {0, 0}, -3);
    // Depth 50 still sorts below depth -3, because the panels are compared first and the front one
    // is higher.
    EXPECT_LT(high->order(), low->order());

    // Raising the back panel re-orders the widgets under it.
    backPanel->setDepth(2);
    EXPECT_GT(high->order(), low->order());
    auto sibling = square(back, {0, 0}, 49);
    EXPECT_LT(sibling->order(), high->order());

    // The render pass draws them in that order: the front panel's widget first now, under the back panel's.
    low->setColor({0, 0, 1, 1});
    high->setColor({1, 0, 0, 1});
    sibling->setColor({0, 1, 0, 1});
    RenderPass pass;
    DrawList list;
    pass.collect(list);
    std::vector<uint32_t> order;
    // A picture gives several corners of one colour, so a run of equal colours is kept as one
    // entry. A widget drawn in two separate parts would show up twice.
    for (const Vertex& corner : list.vertices())
        if (order.empty() || order.back() != corner.color) order.push_back(corner.color);
    // Blue is alone in the panel of depth 1. Green at 49 and red at 50 follow in the panel of
    // depth 2.
    const std::vector<uint32_t> expected{packColor({0, 0, 1, 1}), packColor({0, 1, 0, 1}),
                                         packColor({1, 0, 0, 1})};
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace qm
