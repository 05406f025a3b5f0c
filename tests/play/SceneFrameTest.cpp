// The HUD's ways out of a mission, taken from each of the four scenes by taps and the back key: pause and
// resume, replay, quit and the days running out. After each the game's time runs, the next tap lands, and the
// map holds nothing of the mission that was left.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PlayFixture.h"

namespace qm::test {
namespace {

struct Place {
    const char* scene;
    const char* button;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.scene;
}

const Place kPlaces[] = {
    {"Farm", "Btn_Farm"}, {"Factory", "Btn_Factory"}, {"Store", "Btn_Shop"}, {"Town", "Btn_City"}};

const char* const kMission = R"(<Missions>
  <Target startMoney="1500" targetMoney="99999" timeMission="3" maxCustomer="60" startScreen="1"/>
  <Farm fail="false"><Field id="1" startNumber="3"/></Farm>
  <Factory startPosition="2" fail="false"/>
  <Shop><Product id="7" numberRequest="10"/></Shop>
  <City/>
  <Tip text="Giữ tiền." text1="Keep the money."/>
  <Star twoStar="2200" threeStar="3000" reward="3-4-5"/>
</Missions>
)";

const std::string kHud = "CommonObject/";
const std::string kPause = kHud + "PanelPause/Main/";
const std::string kDaysLeft = "text \"" + kHud + "FrameObject/Fr_days/Pill/DaysLeft\"\n";
const std::string kBriefingTitle =
    "text \"UI Root/Mission/Dialog/DialogMission/DialogMid/BackGround/Logo/name\"\n";
const std::string kOneDay = "wait 24.5\n";

std::string tap(const std::string& path) {
    return "tap \"" + path + "\"\nwait 1\n";
}

// From the map's mission 1 through the briefing into the mission, then over to `place`.
std::string startIn(const Place& place) {
    return tap("UI Root/Scroll View/Map/Background1/MissionItem/1/Button") + "wait 1\n" +
           tap("UI Root/Mission/Dialog/DialogMission/DialogMid/Start") + "wait-scene Farm\nwait 1\n" +
           (std::string(place.scene) == "Farm" ? "" : tap(kHud + place.button)) + "wait-scene " +
           place.scene + "\nwait 1\n";
}

// Back on the map: the whole screen as the player can read and tap it, to show nothing of the mission is
// left.
const std::string kOnTheMap = "wait-scene Mission\nwait 2\ndump\n";

class SceneFrameTest : public PlayFixture, public ::testing::WithParamInterface<Place> {};

TEST_P(SceneFrameTest, PauseReplayQuitAndTheLastDayEachLeaveAGameThatRunsOn) {
    const Place& place = GetParam();
    missionFile(1, kMission);
    std::string script =
        "set guidedLevels text True;True;True;True;True;\n"
        "wait-scene Menu\nwait 3\ntap 640 600\nwait-scene Mission\nwait 2\n" +
        tap("UI Root/Mission/Dialog/DialogDailyGift/Main/Close") + startIn(place);
    // The back key pauses and resumes, then the pause menu's own button does.
    script +=
        "key back\nwait 1\ntext \"" + kPause + "Ribbon/Title\"\nkey back\nwait 1\n" + kOneDay + kDaysLeft;
    script += tap(kHud + "Btn_Pause") + tap(kPause + "Resume") + kOneDay + kDaysLeft;
    // Replay, confirmed: the map reopens the briefing.
    script += tap(kHud + "Btn_Pause") + tap(kPause + "Replay") + tap("AudioControl/DialogConfirm/Main/Ok") +
              kOnTheMap + kBriefingTitle + tap("UI Root/Mission/Dialog/DialogMission/DialogMid/Close");
    // Quit, confirmed.
    script += startIn(place) + kDaysLeft + tap(kHud + "Btn_Pause") + tap(kPause + "Quit") +
              tap(kHud + "PanelPause/PanelComfirmExit/Main/Ok") + kOnTheMap;
    // The days run out; the result's OK.
    script += startIn(place) + kOneDay + kOneDay + kOneDay + kDaysLeft +
              tap("AudioControl/DialogResult/Main/Ok") + kOnTheMap;
    // And the next start plays with its clock running.
    script += startIn(place) + kOneDay + kDaysLeft;

    const std::vector<std::string> seen = play(script);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen[0], "PAUSED");
    EXPECT_EQ(seen[1], "2 Days to go!") << "time runs after the back key resumed";
    EXPECT_EQ(seen[2], "1 Day to go!") << "time runs after Resume";
    EXPECT_EQ(seen[4], "MISSION 1") << "replay reopens the briefing";
    EXPECT_EQ(seen[5], "3 Days to go!") << "the mission starts afresh";
    EXPECT_EQ(seen[7], "Time out");
    EXPECT_EQ(seen[9], "2 Days to go!") << "time runs in the mission after the last";
    for (int dump : {3, 6, 8}) {
        EXPECT_EQ(seen[dump].find("\"CommonObject"), std::string::npos) << "the HUD is left in dump " << dump;
        EXPECT_EQ(seen[dump].find("DialogAskResult"), std::string::npos) << dump;
    }
    for (int dump : {6, 8})  // (in the replay's the briefing lies over the buttons)
        EXPECT_NE(seen[dump].find("MissionItem/1/Button\""), std::string::npos)
            << "the map takes taps " << dump;
}

INSTANTIATE_TEST_SUITE_P(EachScene, SceneFrameTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace qm::test
