/*
 * Scrolls a clipped list with simulated touches and checks where it comes to rest, and frame by
 * frame how it gets there. Scrolling moves the list's object one way and the panel's clip offset
 * the other, which keeps the window still on the screen. Each test calls build() first, because it
 * fills the handles and records the window that later checks compare with. Screen y grows
 * downwards and the list's y upwards, so a finger moving up raises y().
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "ui/Button.h"
#include "ui/CenterOnChild.h"
#include "ui/DragScrollView.h"
#include "ui/Grid.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace qm {
namespace {

constexpr glm::vec2 kWindow{400, 300};

// A clipped list of `count` rows or pages of `cell` size, the first one's top left at the window's.
class ScrollViewTest : public test::UiTest {
  protected:
    void build(ScrollView::Movement movement, int count, glm::vec2 cell) {
        list_ = make("Scroll View");
        panel_ = list_->add<Panel>();
        panel_->setClipping(Panel::Clipping::Hard);
        panel_->setClipRegion({0, 0}, kWindow);
        scroll_ = list_->add<ScrollView>();
        scroll_->setMovement(movement);
        list_->add<BoxCollider>(kWindow);
        // The grid counts from the centre of its first cell, so that centre goes half a cell in
        // from the window's top left. For cells of 400 x 100 this is (-200 + 200, 150 - 50) = (0,
        // 100).
        const glm::vec2 first(-kWindow.x / 2 + cell.x / 2, kWindow.y / 2 - cell.y / 2);
        content_ = make("Grid", list_, first);
        auto grid = content_->add<Grid>();
        grid->setCellSize(cell);
        // Rows runs the items sideways and Columns downwards, so they line up along the direction
        // of scrolling.
        grid->setArrangement(movement == ScrollView::Movement::Horizontal ? Grid::Arrangement::Rows
                                                                          : Grid::Arrangement::Columns);
        for (int i = 0; i < count; ++i) {
            auto item = make(std::to_string(i), content_);
            item->add<UiSprite>(picture())->setSize(cell);
        }
        // Places the items now and not when the grid starts, so the content has its full extent
        // before the first touch.
        grid->reposition();
        // Recorded before anything scrolls, as x, y, width and height on the screen.
        window_ = *panel_->screenClip(camera_->get<Camera>()->view());
    }
    float y() const { return list_->localPosition().y; }
    float x() const { return list_->localPosition().x; }
    glm::vec2 middle() const { return glm::vec2(window_.x + window_.z / 2, window_.y + window_.w / 2); }
    // The window stays where it is on the screen whatever the list does.
    void expectWindowInPlace() const {
        const glm::vec4 now = *panel_->screenClip(camera_->get<Camera>()->view());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(now[i], window_[i], 1e-3f);
        // Position and offset must cancel out exactly; this comparison has no tolerance.
        EXPECT_EQ(glm::vec2(list_->localPosition()), -panel_->clipOffset());
    }

    Handle<Object> list_;
    Handle<Object> content_;
    Handle<Panel> panel_;
    Handle<ScrollView> scroll_;
    glm::vec4 window_;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndKeepsTheWindow) {
    build(ScrollView::Movement::Vertical, 10, {400, 100});
    press(middle());
    // Ten moves of 20 px make 200. The rows are 1000 high in a window of 300, which leaves 700 to
    // scroll, so neither end interferes.
    for (int i = 1; i <= 10; ++i) moveTo(middle() - glm::vec2(0, 20 * i));
    frames(10);  // held still: the flick's speed dies away
    EXPECT_NEAR(y(), 200.0f, 0.01f);
    EXPECT_NEAR(x(), 0.0f, 0.01f) << "a vertical list ignores sideways movement";
    release(middle() - glm::vec2(0, 200));
    frames(30);
    EXPECT_NEAR(y(), 200.0f, 0.5f);
    expectWindowInPlace();
}

TEST_F(ScrollViewTest, FlickCarriesOnAndSlowsDown) {
    build(ScrollView::Movement::Vertical, 10, {400, 100});
    drag(middle(), middle() - glm::vec2(0, 150), 5);  // 30 px a frame
    const float atRelease = y();
    frames(1);
    const float first = y() - atRelease;
    EXPECT_GT(first, 10.0f) << "the list goes on moving";
    float previous = y(), step = first;
    // Each frame's step is held against the one before it, so a single frame of speeding up fails.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_LE(y() - previous, step + 1e-3f) << "and slows down";
        step = y() - previous, previous = y();
    }
    frames(200);
    // Compared exactly: the speed has to end at zero, not merely become small.
    EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
    EXPECT_GT(y(), atRelease + 50.0f);
    expectWindowInPlace();
}

TEST_F(ScrollViewTest, PulledPastAnEndItResistsAndSpringsBack) {
    build(ScrollView::Movement::Vertical, 10, {400, 100});
    press(middle());
    for (int i = 1; i <= 10; ++i) moveTo(middle() + glm::vec2(0, 10 * i));  // pull down, past the top
    EXPECT_LT(y(), 0.0f);
    EXPECT_GT(y(), -100.0f) << "past the end the list follows only part of the way";
    release(middle() + glm::vec2(0, 100));
    frames(60);
    EXPECT_NEAR(y(), 0.0f, SpringPanel::kArrived);
    expectWindowInPlace();

    // A flick towards the far end stops there: the last row's bottom at the window's bottom.
    drag(middle(), middle() - glm::vec2(0, 600), 4);
    frames(240);
    EXPECT_NEAR(y(), 1000.0f - kWindow.y, SpringPanel::kArrived);
    scroll_->resetPosition();
    // No frame passes after the reset, so it must move the list at once and not by a spring.
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    expectWindowInPlace();
}

TEST_F(ScrollViewTest, RowButtonTakesTapsButNotDrags) {
    build(ScrollView::Movement::Vertical, 10, {400, 100});
    auto row = content_->child("1");
    // The row carries both components, so one touch on it can end as a click or as a scroll.
    row->add<DragScrollView>();
    auto button = row->add<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    const glm::vec2 on = screenOf(*row);
    tap(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    // The finger ends 40 px from the row's centre, within its half height of 50. It is the
    // movement that cancels the click, not a release outside the button.
    drag(on, on - glm::vec2(0, 40), 4);
    EXPECT_EQ(clicks, 1) << "the drag moved the list instead";
    EXPECT_GT(y(), 30.0f);
}

TEST_F(ScrollViewTest, SwitchedOffItDoesNotScroll) {
    build(ScrollView::Movement::Vertical, 10, {400, 100});
    scroll_->setEnabled(false);
    drag(middle(), middle() - glm::vec2(0, 100), 5);
    EXPECT_EQ(y(), 0.0f);
}

TEST_F(ScrollViewTest, CentresOnAGivenChildWithASpring) {
    build(ScrollView::Movement::Horizontal, 5, {400, 300});
    auto centre = content_->add<CenterOnChild>();
    int finished = 0;
    centre->onFinished.add([&] { ++finished; });
    centre->centerOn(content_->child("3"));
    frames(2);
    EXPECT_GT(-x(), 0.0f);
    // Child 3 is three pages of 400 along, so the whole way is 1200. After two frames the list
    // must be somewhere between.
    EXPECT_LT(-x(), 1200.0f) << "it springs there over frames";
    frames(120);
    EXPECT_NEAR(screenOf(*content_->child("3")).x, middle().x, SpringPanel::kArrived);
    EXPECT_EQ(centre->centeredObject(), content_->child("3"));
    EXPECT_EQ(finished, 1);
    expectWindowInPlace();
}

TEST_F(ScrollViewTest, AfterADragItCentresTheNearestChildAndAFlickTurnsThePage) {
    build(ScrollView::Movement::Horizontal, 5, {400, 300});
    auto centre = content_->add<CenterOnChild>();
    frames(1);
    // A slow drag less than half a page: back to the first page.
    press(middle());
    // 15 moves of 10 px make 150, short of the 200 that is half a page.
    for (int i = 1; i <= 15; ++i) moveTo(middle() - glm::vec2(10 * i, 0));
    // Holding still lets the speed die away, so the release is judged by distance alone and not as
    // a flick.
    frames(10);
    release(middle() - glm::vec2(150, 0));
    frames(120);
    EXPECT_EQ(centre->centeredObject(), content_->child("0"));
    EXPECT_NEAR(x(), 0.0f, SpringPanel::kArrived);
    // The same distance as a quick flick: on to the next page.
    drag(middle(), middle() - glm::vec2(150, 0), 3);
    frames(120);
    EXPECT_EQ(centre->centeredObject(), content_->child("1"));
    EXPECT_NEAR(x(), -400.0f, SpringPanel::kArrived);
}

}  // namespace
}  // namespace qm
