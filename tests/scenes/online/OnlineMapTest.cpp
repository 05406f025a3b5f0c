// The online dialogs as the player reaches them: the real map scene, taps through the input path.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/PressPicker.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"
#include "online/DHS.h"
#include "online/DialogEventFriend.h"
#include "online/DialogSelectFriend.h"
#include "online/LoopbackServer.h"
#include "platform/Http.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/missions/MapFixture.h"
#include "scenes/missions/MissionMapScene.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/ShellTemplates.h"
#include "shell/DataCache.h"
#include "shell/DialogAbs.h"
#include "shell/DialogConfirm.h"
#include "shell/GameRuntimeTest.h"
#include "shell/VariableSystem.h"

namespace qm {
namespace {

// Works the launched map as a player would: paths are taken below UI Root/Mission, and a tap
// enters as a pointer press and release at a screen point. Dialog state is then read from the
// components and the object tree.
class OnlineMapTest : public test::MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        scenes::frame::registerFrameScenes();
    }
    // The map, with the day's gifts closed by the back key when they came.
    void openMap() {
        // The first wait gives a gift dialog time to show itself. The second lets its closing
        // finish before a test taps what was behind it.
        launchMap();
        frames(kSettle);
        if (dialog("DialogDailyGift").Show || dialog("DialogSpecialGift").Show) back();
        frames(kSettle);
    }
    static Handle<Object> under(const std::string& path) {
        return Object::find("UI Root/Mission")->child(path);
    }
    // A failed ASSERT leaves just this helper and the calling test runs on, so later failures in a
    // test can follow from the first one.
    void tap(const std::string& path) {
        auto target = under(path);
        ASSERT_TRUE(target) << path;
        // The rectangle is x, y, width, height, so one of 100, 40, 60, 20 is tapped at 130, 50.
        const glm::vec4 rect = PressPicker::screenRect(*target->get<Collider>());
        const glm::vec2 point{rect.x + rect.z / 2, rect.y + rect.w / 2};
        // Checked before the press: if a backdrop or another dialog lies on top, the test names
        // the covered path instead of tapping the wrong object.
        ASSERT_EQ(Input::pressTarget(point), target) << path << " is covered";
        Input::pointerDown(point);
        // The frame between down and up lets the press be handled before the release arrives.
        frames(1);
        Input::pointerUp(point);
        frames(kSettle);
    }
};

// Each dialog opens from its button at full size, and the back key closes it again.
TEST_F(OnlineMapTest, EachFriendsDialogOpensFromItsButtonAndTheBackKeyClosesIt) {
    openMap();
    struct Case {
        const char* button;
        const char* dialog;
        const char* body;
    };
    // The last column is the part that scales, empty for the dialog's root. Two buttons lead to
    // DialogSelectFriend, so it is opened twice in each round.
    const Case cases[] = {{"Button/ButtonShowMessage", "DialogMessage", ""},
                          {"Button/ButtonInviteFriend", "DialogSelectFriend", ""},
                          {"Button/ButtonHelpFriend", "DialogSelectFriend", ""},
                          {"Button/ButtonLogin", "DialogLogin", ""},
                          {"Button/ButtonEvent", "DialogEventFriend", "/Main"},
                          {"Button/Life", "DialogRefill", "/Main"}};
    // The second round opens every dialog again from the state that its first closing left.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            tap(c.button);
            EXPECT_TRUE(dialog(c.dialog).Show);
            EXPECT_NEAR(under(std::string("Dialog/") + c.dialog + c.body)->localScale().x, 1.0f, 1e-3f);
            back();
            frames(kSettle);
            EXPECT_FALSE(dialog(c.dialog).Show);
            EXPECT_FALSE(under("Dialog/DialogLoading")->activeSelf()) << "the backdrop stays";
        }
    }
}

TEST_F(OnlineMapTest, RefillCostsThreeDiamondsAndAskingFriendsOpensThePickerInAskMode) {
    VariableSystem::heart = 1;
    openMap();
    // Set again after the launch, so that the count is 1 at the tap whatever happened while the
    // map loaded.
    VariableSystem::heart = 1;
    tap("Button/Life");
    tap("Dialog/DialogRefill/Main/Refill");
    // The confirm box hangs under AudioControl, outside the map's own tree, so under() cannot
    // reach it.
    auto box = Object::find("AudioControl")->getInChildren<DialogConfirm>();
    ASSERT_TRUE(box);
    // Read while the box waits for an answer, so the difference measures what ButtonOk takes: 10
    // diamonds would become 7, while the hearts go from 1 to 5.
    const int diamonds = VariableSystem::diamond;
    box->ButtonOk();
    frames(kSettle);
    EXPECT_EQ(VariableSystem::diamond, diamonds - 3);
    EXPECT_EQ(VariableSystem::heart, 5);

    tap("Button/Life");
    tap("Dialog/DialogRefill/Main/AskFriend");
    EXPECT_FALSE(dialog("DialogRefill").Show);
    EXPECT_TRUE(dialog("DialogSelectFriend").Show);
    // Ask mode shows in the buttons: the one that asks for a life is visible and the invite button
    // is hidden.
    EXPECT_TRUE(under("Dialog/DialogSelectFriend/SendAskLife")->activeSelf());
    EXPECT_FALSE(under("Dialog/DialogSelectFriend/SendInvite")->activeSelf());
}

TEST_F(OnlineMapTest, AReachedMilestoneShowsTheBadgeUntilItIsClaimed) {
    openMap();
    EXPECT_FALSE(under("Button/ButtonEvent/Count")->activeSelf());
    // Changed while the map is already running, so the badge has to notice the new total within
    // the two frames below.
    preferences().setInt(DialogEventFriend::key_data_total_friend, 2);
    DialogEventFriend::hasEvent = true;
    frames(2);
    EXPECT_TRUE(under("Button/ButtonEvent/Count")->activeSelf());
    tap("Button/ButtonEvent");
    const int diamonds = VariableSystem::diamond;
    tap("Dialog/DialogEventFriend/Main/Button1/Get");
    // The claim needs time to play out before the diamond and the Complete mark can be read.
    frames(120);
    EXPECT_EQ(VariableSystem::diamond, diamonds + 1);
    EXPECT_FALSE(under("Button/ButtonEvent/Count")->activeSelf());
    EXPECT_TRUE(under("Dialog/DialogEventFriend/Main/Button1/Complete")->activeSelf());
}

// "Log in" syncs the friends' progress behind the busy overlay when a score server is set: an answer hides
// the overlay, a failure offers to try again, and without a server nothing is asked.
TEST_F(OnlineMapTest, LoggingInSyncsTheFriendsProgressBehindTheBusyOverlay) {
    test::LoopbackServer server;
    server.reply("/get_current_mission.php", R"({"data":[{"fb_id":"1","mission":"3","name":"Lan"}]})");
    openMap();
    auto busy = under("Dialog/DialogLoadingFB/BackGround");
    // Three cases in turn: no server, one that answers, and one whose path has no reply set and
    // therefore fails. The failing one comes last.
    for (const std::string& address : {std::string(), server.base(), server.base() + "missing/"}) {
        SCOPED_TRACE(address);
        Settings::set(DHS::kHostSetting, address);
        // The server keeps its list across the cases, so each case compares against the count
        // before its own login.
        const std::size_t asked = server.targets().size();
        tap("Button/ButtonLogin");
        tap("Dialog/DialogLogin/Login");
        EXPECT_FALSE(dialog("DialogLogin").Show);
        EXPECT_EQ(busy->activeSelf(), !address.empty());
        // Waits while a request is pending or the overlay is up, for at most 500 rounds of 2 ms or
        // more, so an answer that never comes ends in a failed check and not a hang. With no
        // server it ends at once.
        for (int i = 0; i < 500 && Runtime::http().pending() + (busy->activeSelf() ? 1 : 0) > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Runtime::http().poll();  // as the application's frame does
            frames(1);
        }
        EXPECT_FALSE(busy->activeSelf());
        EXPECT_EQ(server.targets().size(), asked + (address.empty() ? 0 : 1));
        auto retry = Object::find("AudioControl")->getInChildren<DialogConfirm>();
        // The box may still exist while hidden, so Show decides whether a retry is being offered.
        EXPECT_EQ(retry && retry->Show, address.find("missing") != std::string::npos);
        // Cancelled, not accepted, because accepting would ask the server again.
        if (retry && retry->Show) retry->ButtonCancel();
        frames(kSettle);
    }
    // The case without a server sent nothing, so the first entry belongs to the server that
    // answers.
    EXPECT_EQ(server.targets().at(0), "/get_current_mission.php?fb_ids=");
}

}  // namespace
}  // namespace qm
