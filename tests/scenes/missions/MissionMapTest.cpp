// The mission map as the player meets it: the real scene "Mission" with its dialogs, built on a saved state,
// with taps and keys through the input path and a fixed wall clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DataMissionControlNew.h"
#include "missions/DialogMission.h"
#include "missions/DialogShop.h"
#include "missions/ItemMission.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"
#include "scenes/missions/MapFixture.h"
#include "scenes/missions/MissionMapLayout.h"
#include "scenes/missions/MissionMapScene.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/ShellTemplates.h"
#include "shell/AudioControl.h"
#include "shell/DataCache.h"
#include "shell/DialogAbs.h"
#include "shell/DialogConfirm.h"
#include "shell/DialogShare.h"
#include "shell/GameRuntimeTest.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace qm {
namespace {

using Assets::Scripts::Common::MissionData;
using scenes::missions::kMissionSpots;

// Drives the real map through saved preferences, taps and the back key. The save helpers only
// write preference text, which the map takes up when it is built, so they have to run before
// openMap() or before another Scenes::load. The lookups go by name on each call and hold no
// object, so they stay usable after a load has replaced the scene.
class MissionMapTest : public test::MapFixture {
  protected:
    // Saved progress: these records in place of a first launch's.
    void saveMissions(std::initializer_list<MissionDataSave> records) {
        std::vector<MissionDataSave> all = DataCache::defaultMissions();
        // Missions count from 1 and entries from 0: a record for mission 4 replaces entry 3, and
        // missions not named keep their defaults. The index isn't checked, so Mission has to lie
        // between 1 and the table's size.
        for (const MissionDataSave& record : records) all[record.Mission - 1] = record;
        preferences().setText(DataCache::Mission_data_key, DataCache::missionText(all));
    }
    void saveReached(int mission) {
        preferences().setText(DataCache::Current_mission_data_key, "Me-User-" + std::to_string(mission));
    }

    void openMap() {
        launchMap();
        frames(2);
    }

    // A mission's item hangs under the page that GetParentItemMission names. The result is
    // dereferenced at once, so the map has to be loaded, and the reference must not be kept across
    // a scene load.
    static ItemMission& item(int mission) {
        auto map = Object::find("Map");
        return *map->child(DataMissionControlNew::GetParentItemMission(mission) + "/MissionItem/" +
                           std::to_string(mission))
                    ->get<ItemMission>();
    }
    // A part that doesn't exist counts as not shown. Only the part's own switch is read, so items
    // on a page hidden for its distance can be judged too.
    static bool shown(int mission, const char* part) {
        auto found = item(mission).object().child(part);
        return found && found->activeSelf();
    }
    static bool tappable(int mission) {
        return item(mission).object().child("Button")->get<Button>()->interactable();
    }
    static Handle<Object> view() { return Object::find("UI Root/Scroll View"); }
    static std::string label(const char* path) {
        return Object::find("UI Root/Mission")->child(path)->get<Label>()->text();
    }
    // Its scene field is empty as long as the player stays on the map and names the destination
    // once a trip has been asked for.
    static LoadingScene& overlay() { return *Object::find("LoadingScene")->get<LoadingScene>(); }

    void tapButtonOf(int mission) {
        auto button = item(mission).object().child("Button");
        // The point is where the button stands at this moment, so the mission has to be in view.
        // Mission 50 is, once it is saved as the reached one.
        const glm::vec2 point = Object::find("UI Camera")->get<Camera>()->worldToScreen(button->position());
        Input::pointerDown(point);
        frames(1);
        Input::pointerUp(point);
        frames(1);
    }
};

TEST_F(MissionMapTest, FirstVisitOpensMissionOneAsTheCurrentOneAndLocksTheRest) {
    openMap();
    EXPECT_TRUE(shown(1, "Button/BgRed"));
    EXPECT_TRUE(shown(1, "Button/BgCurrent"));
    EXPECT_TRUE(tappable(1));
    EXPECT_TRUE(item(1).gridAvatar->child("Me")) << "the player's avatar stands on mission 1";
    for (int mission = 2; mission <= DataMissionControlNew::MAX_MISSION; ++mission) {
        EXPECT_FALSE(tappable(mission)) << mission;
        EXPECT_FALSE(shown(mission, "Button/BgBlue")) << mission;
        EXPECT_FALSE(shown(mission, "Button/BgRed")) << mission;
        EXPECT_EQ(item(mission).object().child("Button/Level")->get<Label>()->text(),
                  std::to_string(mission));
    }
    EXPECT_FLOAT_EQ(view()->localPosition().x, 0.0f) << "the view starts at the road's beginning";
    EXPECT_EQ(MissionControl::max_mission, 1);
    EXPECT_EQ(label("Button/Life/Count"), "5");
    // Five hearts are the full count, so no heart is being waited for and the label has its fixed
    // text in place of a countdown.
    EXPECT_EQ(label("Button/Life/Time"), MissionControl::kFullText);
    EXPECT_EQ(label("Button/Diamond/Count"), "8");
}

TEST_F(MissionMapTest, SavedProgressShowsTheStarsAndCountsThemForTheAchievements) {
    // The fields are mission, score, stars and open. The third score is 2^32 - 1, the largest
    // value 32 bits can hold, and needs the wider type to be saved whole.
    saveMissions({{1, 2500, 3, 1}, {2, 1200, 2, 1}, {3, 4294967295LL, 1, 1}, {4, 0, 0, 1}});
    saveReached(4);
    openMap();
    EXPECT_TRUE(shown(1, "Star3"));
    // Star3 stands for a result of three stars and is not lit together with Star1.
    EXPECT_FALSE(shown(1, "Star1"));
    EXPECT_TRUE(shown(2, "Star2"));
    EXPECT_TRUE(shown(3, "Star1"));
    EXPECT_TRUE(shown(1, "Button/BgBlue"));
    for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_FALSE(shown(4, star)) << star;
    EXPECT_TRUE(shown(4, "Button/BgRed")) << "the reached mission is the current one";
    EXPECT_FALSE(shown(1, "Button/BgCurrent"));
    EXPECT_FALSE(tappable(5));
    EXPECT_EQ(MissionControl::max_mission, 4);
    // 3 + 2 + 1 + 0 stars over the four saved missions.
    EXPECT_EQ(DataCache::achievementRecord(MissionControl::kStarGroup).Value, 6);
    // The low 32 bits of each score, added in 32 bits: 2500 + 1200 + (2^32 - 1) wraps to 3699.
    EXPECT_EQ(DataCache::achievementRecord(MissionControl::kScoreGroup).Value, 3699);
}

TEST_F(MissionMapTest, ViewStartsOnTheMissionChosenInThisRunElseOnTheReachedOne) {
    saveReached(20);
    openMap();
    auto panel = view()->get<Panel>();
    // Spots count from 0, so index 19 is mission 20. Moving the view by -x brings that spot to the
    // middle, and the clip offset of +x cancels the move for the window itself: -x + x = 0.
    EXPECT_FLOAT_EQ(view()->localPosition().x, -kMissionSpots[19].x);
    EXPECT_FLOAT_EQ(panel->clipOffset().x, kMissionSpots[19].x) << "the window stays where it is";

    VariableSystem::mission = 35;  // a briefing of this run chose it
    Scenes::load(scenes::missions::kMissionScene);
    frames(2);
    // The load built a new view, so it is looked up again; the panel above belonged to the old
    // scene.
    EXPECT_FLOAT_EQ(view()->localPosition().x, -kMissionSpots[34].x);
    EXPECT_TRUE(item(20).gridAvatar->child("Me")) << "the avatar still stands on the reached mission";
}

TEST_F(MissionMapTest, PagesFarFromTheViewHideTheirContents) {
    openMap();
    auto page = [](int n) { return Object::find("Map")->child("Background" + std::to_string(n)); };
    // Page 2, next to the view, is left out on purpose of these checks: only the page in view and
    // the distant ones have a settled answer here.
    EXPECT_TRUE(page(1)->child("MissionItem")->activeSelf());
    EXPECT_FALSE(page(3)->child("MissionItem")->activeSelf());
    EXPECT_FALSE(page(4)->child("Scenery")->activeSelf());

    saveReached(50);
    Scenes::load(scenes::missions::kMissionScene);
    frames(2);
    EXPECT_TRUE(page(4)->child("MissionItem")->activeSelf());
    EXPECT_FALSE(page(1)->child("MissionItem")->activeSelf());
    EXPECT_FALSE(page(2)->child("Scenery")->activeSelf());
    // The end of the road fills the window: the view is held inside the map.
    const float rightEdge = scenes::missions::pageMiddle(4) + scenes::missions::kPageWidth / 2;
    // The edge's place in the map plus the view's shift gives its distance from the window's
    // middle. Less than half a page width would leave a bare strip on the right; the 0.5 allows
    // for rounding.
    EXPECT_GE(rightEdge + view()->localPosition().x, scenes::missions::kPageWidth / 2 - 0.5f);
}

TEST_F(MissionMapTest, LockedButtonDoesNothingAndAnOpenOneOpensItsBriefing) {
    openMap();
    tapButtonOf(2);
    frames(kSettle);
    // The target record is filled when a mission file is read, so its absence shows that the tap
    // on a locked button didn't even start a load.
    EXPECT_FALSE(MissionData::targetCommon) << "no mission file was read";
    EXPECT_FALSE(dialog("DialogMission").Show);

    tapButtonOf(1);
    frames(kSettle);
    EXPECT_TRUE(MissionData::targetCommon);
    EXPECT_TRUE(dialog("DialogMission").Show);
    EXPECT_EQ(VariableSystem::mission, 1);
}

TEST_F(MissionMapTest, MissionWhoseFileDoesNotReadLeavesTheBriefingShutAndTheMapWorking) {
    expectError("DataMission50");
    // The XML itself is well formed; what fails is the value, a word where startMoney needs a
    // number.
    writeOverlay("Mission/DataMission50", "<Missions><Target startMoney=\"lots\"/></Missions>");
    saveMissions({{50, 0, 0, 1}});
    saveReached(50);
    openMap();
    tapButtonOf(50);
    frames(kSettle);
    EXPECT_FALSE(dialog("DialogMission").Show);
    EXPECT_EQ(VariableSystem::heart, 5) << "no heart is spent";
    // A changed count that reaches its label a frame later proves that the map's updates still run
    // after the failed read.
    VariableSystem::diamond = 3;
    frames(1);
    EXPECT_EQ(label("Button/Diamond/Count"), "3") << "the map goes on";
    back();
    EXPECT_EQ(overlay().scene, "Menu");
}

TEST_F(MissionMapTest, HeartsThatCameDueAreGrantedOnTheMapAndTheNextOneIsTimedFromNow) {
    preferences().setInt(VariableSystem::kHeartKey, 1);
    // Hearts come every 600 seconds. With the first due 1,300 seconds ago, the others were due 700
    // and 100 seconds ago: three in all, and 1 + 3 = 4.
    preferences().setText(AudioControl::key_time_add_heart, std::to_string(kStartTime - 1'300));
    openMap();
    EXPECT_EQ(VariableSystem::heart, 4) << "three came due";
    EXPECT_EQ(preferences().getInt(VariableSystem::kHeartKey), 4);
    const std::int64_t due = AudioControl::time_add_heart;
    // Counted on from the old times, the next heart would be due in 500 seconds. It is timed anew
    // from the grant instead, hence 600, with two seconds' leave for the frames already run.
    EXPECT_NEAR(static_cast<double>(due), static_cast<double>(kStartTime + 600), 2.0);
    // The new due time is saved along with the count; with the old one still stored, the next
    // launch would grant the same hearts again.
    EXPECT_EQ(preferences().getText(AudioControl::key_time_add_heart), std::to_string(due));
    frames(1);
    EXPECT_EQ(label("Button/Life/Time"), "10:00");
}

TEST_F(MissionMapTest, HeartDueFarAheadGrantsNothing) {
    preferences().setInt(VariableSystem::kHeartKey, 2);
    // The distance is beyond a signed 32-bit number: cut down to one, 3,000,000,000 becomes
    // -1,294,967,296 and the heart would look long overdue.
    preferences().setText(AudioControl::key_time_add_heart, std::to_string(kStartTime + 3'000'000'000LL));
    openMap();
    frames(5);
    EXPECT_EQ(VariableSystem::heart, 2);
}

TEST_F(MissionMapTest, HeartButtonFillsTheHeartsOrSaysTheyAreFull) {
    preferences().setInt(VariableSystem::kHeartKey, 3);
    // The next heart is still 300 seconds off, so the rise from 3 to 5 can only come from the
    // button.
    preferences().setText(AudioControl::key_time_add_heart, std::to_string(kStartTime + 300));
    openMap();
    auto control = Object::find("UI Root/Mission")->get<MissionControl>();
    control->AddHeartButton();
    EXPECT_EQ(VariableSystem::heart, 5);
    control->AddHeartButton();
    frames(kSettle);
    // The box is looked for under the AudioControl object, not among the map's own dialogs.
    auto box = Object::find("AudioControl")->getInChildren<DialogConfirm>();
    ASSERT_TRUE(box) << "full hearts: the refill box says so";
    EXPECT_EQ(box->object().child("Main/Logo/Title")->get<Label>()->text(),
              (*MissionControl::Language)["REFILL"]);
}

TEST_F(MissionMapTest, BackKeyClosesTheShopThenTheBriefingThenGoesToTheTitle) {
    openMap();
    tapButtonOf(1);
    frames(kSettle);
    dialog("DialogMission").object().get<DialogMission>()->ShopButton();
    frames(kSettle);
    ASSERT_TRUE(dialog("DialogShop").Show);

    // The shop was opened from the briefing, so the first press takes only the shop and leaves the
    // briefing open beneath it.
    back();
    frames(kSettle);
    EXPECT_FALSE(dialog("DialogShop").Show);
    EXPECT_TRUE(dialog("DialogMission").Show);
    back();
    frames(kSettle);
    EXPECT_FALSE(dialog("DialogMission").Show);
    EXPECT_TRUE(overlay().scene.empty());
    back();
    EXPECT_EQ(overlay().scene, "Menu");
}

TEST_F(MissionMapTest, BackKeyWhileTheBriefingOpensClosesItAndStaysOnTheMap) {
    openMap();
    tapButtonOf(1);
    frames(3);  // the panels are still growing
    // Show turns true only when the opening has ended. A back key that went by Show alone would
    // see no dialog here and leave for the title.
    ASSERT_FALSE(dialog("DialogMission").Show);
    back();
    frames(kSettle);
    // Show was already false before the key, so the object's own switch has to tell that the
    // briefing was closed.
    EXPECT_FALSE(dialog("DialogMission").object().activeSelf());
    EXPECT_TRUE(overlay().scene.empty()) << "the map stays";
}

TEST_F(MissionMapTest, TheRatePromptComesAfterSevenStartsOnlyWithAStorePageToSendTo) {
    MissionControl::countShowRate = MissionControl::kRateAfterStarts;
    openMap();
    EXPECT_FALSE(dialog("DialogShare").Show) << "no store page: nothing to rate on";
    // The count is kept when the prompt can't be shown, so the prompt comes on the next map load
    // that has a store page, without seven more starts.
    EXPECT_EQ(MissionControl::countShowRate, MissionControl::kRateAfterStarts);

    Settings::set(DialogShare::kStorePageSetting, "https://example.org/quillmoor");
    Scenes::load(scenes::missions::kMissionScene);
    frames(2);
    EXPECT_TRUE(dialog("DialogShare").Show);
    EXPECT_EQ(MissionControl::countShowRate, 0);
    // Settings outlive the scene, so the page is cleared for later tests. The checks above don't
    // stop the test on failure, so this line is reached either way.
    Settings::set(DialogShare::kStorePageSetting, "");
}

TEST_F(MissionMapTest, BackKeyClosesEveryOpenDialogAtOnce) {
    openMap();
    auto control = Object::find("UI Root/Mission")->get<MissionControl>();
    control->SettingButton();
    control->ButtonAchievement();
    control->ButtonDailyGift();
    frames(kSettle);
    ASSERT_TRUE(dialog("DialogSetting").Show);
    ASSERT_TRUE(dialog("DialogAchievement").Show);
    // One press closes them all, unlike the shop over its briefing, which takes a press for each.
    back();
    frames(kSettle);
    EXPECT_FALSE(dialog("DialogSetting").Show);
    EXPECT_FALSE(dialog("DialogAchievement").Show);
    EXPECT_FALSE(dialog("DialogDailyGift").Show);
    EXPECT_TRUE(overlay().scene.empty()) << "the map stays";
}

TEST_F(MissionMapTest, TryAgainReopensTheSameBriefingAndCountsIt) {
    openMap();
    // No button is tapped in this test, so the mission whose briefing is to reopen has to be set
    // by hand.
    VariableSystem::mission = 1;
    const std::int32_t before = DataCache::achievementRecord(MissionControl::kTryAgainGroup).Value;
    MissionControl::ShowTryAgain();
    // Behind the black cover the map is gone until it is built again.
    auto briefingShown = [] { return Object::find("UI Root/Mission") && dialog("DialogMission").Show; };
    // The limit of 200 frames ends the wait if the briefing never comes, and the check below then
    // reports it.
    for (int i = 0; i < 200 && !briefingShown(); ++i) frames(1);
    EXPECT_TRUE(dialog("DialogMission").Show);
    // The request is used up by the map that answers it; left set, it would reopen the briefing on
    // the next visit as well.
    EXPECT_FALSE(MissionControl::showDialogTryAgain);
    EXPECT_EQ(DataCache::achievementRecord(MissionControl::kTryAgainGroup).Value, before + 1);
}

}  // namespace
}  // namespace qm
