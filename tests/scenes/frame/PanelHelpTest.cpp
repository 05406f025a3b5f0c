// The speech panel: its side, its line on the next frame, its taps only while shown, and the pointers'
// templates with the children the town's hire button looks for.

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "frame/HelpGirlController.h"
#include "frame/PanelHelpController.h"
#include "scenes/frame/FrameTest.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

class PanelHelpTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        startMission();
    }
    PanelHelpController& make(const char* side = nullptr) {
        auto made = Templates::instantiate(scenes::frame::kPanelHelpTemplate, Object::find("UI Root"));
        auto panel = made->get<PanelHelpController>();
        if (side) panel->setOrientationPanel(side);
        frames(1);
        return *panel;
    }
    static glm::vec2 bubbleAt(const PanelHelpController& panel) {
        const glm::vec3 at = panel.backGroundLabel->object().position() * 360.0f;
        return {at.x, at.y};
    }
};

TEST_F(PanelHelpTest, SlidesInFromTheRightUnlessToldOtherwise) {
    PanelHelpController& right = make();
    EXPECT_EQ(right.animator->state(), PanelHelpController::kRightToLeft);
    EXPECT_GT(right.backGroundLabel->object().localScale().x, 0.0f);

    PanelHelpController& left = make(PanelHelpController::kLeftToRight);
    EXPECT_EQ(left.animator->state(), PanelHelpController::kLeftToRight);
    const auto& bubble = left.backGroundLabel->object();
    EXPECT_EQ(bubble.localPosition(),
              glm::vec3(PanelHelpController::kMirroredBubbleX, PanelHelpController::kBubbleY, 0));
    EXPECT_EQ(bubble.localScale().x, -1.0f);
    // The line is not mirrored with its bubble and stays over it.
    EXPECT_GT(left.label->object().localScale().x, 0.0f);
    EXPECT_NEAR(left.label->object().localPosition().x, PanelHelpController::kMirroredBubbleX, 40.0f);
}

// A tutorial shows its first line, and keeps it clear of the target, in the frame it makes the panel: the
// side set on the first frame must keep the bubble where that put it, with its line in it.
TEST_F(PanelHelpTest, ABubbleKeptClearBeforeItsFirstFrameStaysClearOnEitherSide) {
    for (const char* side : {PanelHelpController::kRightToLeft, PanelHelpController::kLeftToRight}) {
        auto made = Templates::instantiate(scenes::frame::kPanelHelpTemplate, Object::find("UI Root"));
        auto panel = made->get<PanelHelpController>();
        panel->setOrientationPanel(side);
        const glm::vec3 home = panel->backGroundLabel->object().localPosition();
        // Something to point at right under the bubble's home, on either side.
        panel->keepClearOf({{-640.0f, PanelHelpController::kBubbleY - 20.0f, 1280.0f, 40.0f}});
        ASSERT_GT(panel->bubbleShift(), 0.0f) << side;
        frames(1);
        const auto& bubble = panel->backGroundLabel->object();
        EXPECT_FLOAT_EQ(bubble.localPosition().y, home.y + panel->bubbleShift()) << side;
        EXPECT_NEAR(panel->label->object().localPosition().y, bubble.localPosition().y, 30.0f) << side;
    }
}

TEST_F(PanelHelpTest, ALineShowsOnTheNextFrame) {
    PanelHelpController& panel = make();
    panel.setTextView("Hello");
    EXPECT_EQ(panel.label->text(), "");
    frames(1);
    EXPECT_EQ(panel.label->text(), "Hello");
}

TEST_F(PanelHelpTest, CountsTapsOnlyWhileShownAndTalksOnEach) {
    PanelHelpController& panel = make();
    seconds(1.0f);
    const glm::vec2 at = bubbleAt(panel);
    tap(at);
    EXPECT_EQ(panel.countClick, 1);
    EXPECT_EQ(HelpGirlController::animator->state(), HelpGirlController::kTalk);
    panel.SetStatusHelp(false);
    tap(at);
    EXPECT_EQ(panel.countClick, 1);
    EXPECT_FALSE(panel.label->enabled());
    panel.SetStatusHelp(true);
    tap(at);
    EXPECT_EQ(panel.countClick, 2);
}

TEST_F(PanelHelpTest, LiesOverEveryPopup) {
    PanelHelpController& panel = make();
    seconds(1.0f);
    // The pause menu is the tallest popup the HUD has; the panel still takes the tap.
    hud().Pause_Click();
    seconds(0.6f);
    tap(bubbleAt(panel));
    EXPECT_EQ(panel.countClick, 1);
}

TEST_F(PanelHelpTest, PointersCarryTheChildrenTheirMakersLookFor) {
    auto root = Object::find("UI Root");
    auto circle = Templates::instantiate(scenes::frame::kCircleHelpTemplate, root);
    auto hand = Templates::instantiate(scenes::frame::kHandHelpTemplate, root);
    frames(2);
    EXPECT_TRUE(circle->child("CircleHelp"));
    EXPECT_TRUE(hand->child("hand"));
}

}  // namespace
}  // namespace qm::test
