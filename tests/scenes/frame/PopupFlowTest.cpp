/*
 * Opens the pause menu in each play scene and leaves it by every button and by the back key, then
 * checks that the game either runs on or has gone to the map. Tests go through enter, openPause
 * and one of the two expect helpers; time scale and the isViewPoppup flag must change together on
 * the way in and out. A last test covers closing the storage by a press.
 */
#include "scenes/frame/FrameTest.h"

namespace qm::test {
namespace {

// After each way out of a popup the game runs, takes taps, and leaves nothing of the mission on the map.
class PopupFlow : public FrameTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The mission is expected to open in the farm, so that scene needs no move.
    void enter() {
        startMission({.days = 20});
        if (std::string(GetParam()) != "Farm") {
            goTo(GetParam());
        }
    }
    void expectRunning() {
        EXPECT_EQ(Time::scale(), 1.0f);
        EXPECT_FALSE(CommonObjectScript::isViewPoppup);
        EXPECT_FALSE(Object::find("CommonObject/PanelPause"));
        const float before = hud().countTimeOneDay;
        frames(30);
        EXPECT_GT(hud().countTimeOneDay, before);
        // A tap reaches the HUD: the storage opens.
        tap(glm::vec2(-570, -300));
        EXPECT_TRUE(hud().isOpenStorage);
        // The storage is closed again so that the next back key opens the pause menu; the resume
        // test calls this helper and then does just that.
        back();
        seconds(1.0f);
        EXPECT_FALSE(hud().isOpenStorage);
    }
    void expectOnMap() {
        settle("Mission");
        frames(2);
        EXPECT_FALSE(hudAlive());
        EXPECT_EQ(Time::scale(), 1.0f);
        EXPECT_FALSE(CommonObjectScript::isViewPoppup);
        // Whatever root is not on this list counts as left over from the mission. Comparing find
        // with 0 means the name must begin with the prefix, so numbered or suffixed sound
        // instances pass.
        for (const auto& root : Object::roots())
            EXPECT_TRUE(root->name() == "AudioControl" || root->name().find("Camera") != std::string::npos ||
                        root->name() == "UI Root" || root->name().find("MusicLoopInstance") == 0 ||
                        root->name().find("SoundLoopInstance") == 0)
                << root->path();
    }
    void openPause(bool byKey) {
        if (byKey)
            back();
        else
            tap(std::string("CommonObject/Btn_Pause"));
        seconds(1.0f);
        // A failed ASSERT returns from this helper alone; the calling test still carries on.
        ASSERT_TRUE(Object::find("CommonObject/PanelPause"));
        EXPECT_EQ(Time::scale(), 0.0f);
        EXPECT_TRUE(CommonObjectScript::isViewPoppup);
    }
};

TEST_P(PopupFlow, ResumeByButtonAndByBackKey) {
    enter();
    openPause(false);
    tap(std::string("PanelPause/Main/Resume"));
    seconds(1.0f);
    expectRunning();
    openPause(true);
    back();
    seconds(1.0f);
    expectRunning();
}

TEST_P(PopupFlow, QuitLeavesForTheMapAndCancelComesBack) {
    enter();
    MissionPowerUp::MoreTime = true;
    openPause(true);
    tap(std::string("PanelPause/Main/Quit"));
    seconds(1.0f);
    ASSERT_TRUE(Object::find("PanelComfirmExit/Main/Cancel"));
    tap(std::string("PanelComfirmExit/Main/Cancel"));
    seconds(1.0f);
    EXPECT_TRUE(Object::find("PanelPause/Main/Resume")) << "Cancel brings the pause menu back";
    tap(std::string("PanelPause/Main/Quit"));
    seconds(1.0f);
    EXPECT_TRUE(MissionPowerUp::MoreTime) << "only quitting clears the power-ups";
    tap(std::string("PanelComfirmExit/Main/Ok"));
    EXPECT_FALSE(MissionPowerUp::MoreTime);
    expectOnMap();
}

TEST_P(PopupFlow, ReplayAsksAndCancelRunsOnOrOkGoesToTheMap) {
    // The flag is static and may still be set by an earlier run, which would spoil both the check
    // after Cancel and the one after Ok.
    MissionControl::showDialogTryAgain = false;
    enter();
    openPause(false);
    tap(std::string("PanelPause/Main/Replay"));
    seconds(1.0f);
    tap(std::string("AudioControl/DialogConfirm/Main/Cancel"));
    seconds(1.0f);
    expectRunning();
    EXPECT_FALSE(MissionControl::showDialogTryAgain);
    openPause(false);
    tap(std::string("PanelPause/Main/Replay"));
    seconds(1.0f);
    tap(std::string("AudioControl/DialogConfirm/Main/Ok"));
    expectOnMap();
    EXPECT_TRUE(MissionControl::showDialogTryAgain) << "the map reopens the same mission's briefing";
}

TEST_P(PopupFlow, ReturningFromTheBackgroundPausesAndTheEndOfTheMissionResumes) {
    enter();
    Input::resume();
    seconds(1.0f);
    ASSERT_TRUE(Object::find("CommonObject/PanelPause"));
    // Setting the flag stands in for playing out 20 days of 24 s, 480 s in all. The open pause
    // menu has to close by itself and give the time scale back.
    CommonObjectScript::isEndGame = true;
    seconds(1.0f);
    EXPECT_FALSE(Object::find("CommonObject/PanelPause"));
    EXPECT_EQ(Time::scale(), 1.0f);
    back();
    seconds(1.0f);
    EXPECT_FALSE(Object::find("CommonObject/PanelPause")) << "no pause menu once the mission has ended";
}

INSTANTIATE_TEST_SUITE_P(EachScene, PopupFlow, ::testing::Values("Farm", "Factory", "Store", "Town"));

// The open storage closes on a press in the right half of the screen, even a quick mouse click that goes down
// and up within one frame.
TEST_F(FrameTest, TheStorageClosesOnAQuickClickInTheRightHalf) {
    startMission({.days = 20});
    hud().Storage_Click();
    seconds(1.0f);
    ASSERT_TRUE(hud().isOpenStorage);
    // No frame runs between the two calls, so the press is already released when the HUD next
    // updates.
    Input::pointerDown({1000, 600});
    Input::pointerUp({1000, 600});
    seconds(1.0f);
    EXPECT_FALSE(hud().isOpenStorage);
}

}  // namespace
}  // namespace qm::test
