/*
 * Runs position and alpha tweens frame by frame and checks the values they leave on objects and
 * sprites. The frame counts take a frame as 1/60 s and allow one extra, since a play spends its
 * first frame starting. Tolerances are about one frame's movement.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/Time.h"
#include "ui/Panel.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenPosition.h"
#include "ui/UiSprite.h"

namespace qm {
namespace {

class TweenTest : public test::UiTest {
  protected:
    Handle<TweenPosition> slide(float seconds = 1.0f) {
        auto object = make("Texture");
        auto tween = object->add<TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {120, 0, 0};
        tween->duration = seconds;
        return tween;
    }
    // Local position, so the UI root's scale does not enter and the range stays 0 to 120.
    static float x(const Handle<TweenPosition>& tween) { return tween->object().localPosition().x; }
};

TEST_F(TweenTest, PositionRunsForwardFinishesOnceAndRunsBackFromWhereItIs) {
    auto tween = slide();
    int finished = 0;
    tween->onFinished.add([&] { ++finished; });
    frames(31);  // the first frame starts it
    // 30 moving frames of 120 / 60 = 2 units each give 60.
    EXPECT_NEAR(x(tween), 60.0f, 2.1f);
    frames(40);
    EXPECT_FLOAT_EQ(x(tween), 120.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->playing());

    tween->playReverse();
    // One starting frame and 15 moving ones: 120 - 15 * 2 = 90.
    frames(16);
    EXPECT_NEAR(x(tween), 90.0f, 2.1f);
    tween->playForward();  // turns round mid-way: a quarter of the way left to go
    // The 30 units left take 15 moving frames after the starting one, so 14 frames fall short and
    // 18 arrive.
    frames(14);
    EXPECT_LT(x(tween), 120.0f);
    frames(4);
    EXPECT_FLOAT_EQ(x(tween), 120.0f);
    EXPECT_EQ(finished, 2) << "the reverse play was replaced, not finished";
}

TEST_F(TweenTest, ResetToBeginningRewindsAndPlaysAgain) {
    auto tween = slide(0.5f);
    frames(60);
    EXPECT_FLOAT_EQ(x(tween), 120.0f);
    tween->resetToBeginning();
    EXPECT_FLOAT_EQ(x(tween), 0.0f) << "written at once";
    frames(10);
    EXPECT_GT(x(tween), 0.0f);
    EXPECT_LT(x(tween), 120.0f);

    // A switched-off tweener is only rewound.
    tween->setEnabled(false);
    tween->resetToBeginning();
    frames(10);
    EXPECT_FLOAT_EQ(x(tween), 0.0f);
}

TEST_F(TweenTest, UnscaledTweenMovesWhileTheGameIsStopped) {
    auto scaled = slide(), unscaled = slide();
    unscaled->unscaled = true;
    unscaled->ease = Ease::OutBack;
    Time::setScale(0.0f);
    frames(30);
    EXPECT_FLOAT_EQ(x(scaled), 0.0f);
    EXPECT_GT(x(unscaled), 60.0f);
    float furthest = 0.0f;
    // Sampled after each frame, because the peak comes before the end and the final position is
    // 120 again.
    for (int i = 0; i < 40; ++i) frames(1), furthest = std::max(furthest, x(unscaled));
    EXPECT_GT(furthest, 120.0f) << "the ease curve overshoots";
    EXPECT_FLOAT_EQ(x(unscaled), 120.0f);
}

TEST_F(TweenTest, AlphaFadesAPanelAndEverythingUnderIt) {
    auto dialog = make("Dialog");
    dialog->add<Panel>();
    auto picture = make("Picture", dialog)->add<UiSprite>(test::UiTest::picture());
    auto fade = dialog->add<TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.5f;
    // Each leg lasts 30 frames: alpha is 0.5 after 15 moving frames, 0 after 30 and 1 again after
    // 60.
    fade->style = UiTweener::Style::PingPong;
    frames(16);
    EXPECT_NEAR(picture->finalAlpha(), 0.5f, 0.04f);
    frames(15);
    EXPECT_NEAR(picture->finalAlpha(), 0.0f, 0.04f);
    frames(30);
    EXPECT_NEAR(picture->finalAlpha(), 1.0f, 0.04f) << "back and forth";
    dialog->destroy();
    frames(2);  // the tween dies with its object, quietly
}

}  // namespace
}  // namespace qm
