// Whole rounds of the first mission, played by taps alone from the title: a won round with a power-up, the
// finish-now question and the result, the next mission opening and all of it still there after a relaunch;
// and a lost round that runs out of days and is tried again. Each in English and in Vietnamese.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PlayFixture.h"

namespace qm::test {
namespace {

struct Language {
    const char* saved;
    const char* mission1;
    const char* mission2;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.saved;
}

const Language kLanguages[] = {
    {"English", "MISSION 1", "MISSION 2"},
    {"Vietnamese", "NHIỆM VỤ 1", "NHIỆM VỤ 2"},
};

// One target, 2,000 dollars earned, which the first power-up's half again of the 1,500 start money meets as
// the mission begins (not on the map, where it would use up the finish-now question).
std::string missionOne(int targetMoney, int days) {
    return "<Missions>\n"
           "  <Target startMoney=\"1500\" targetMoney=\"" +
           std::to_string(targetMoney) + "\" timeMission=\"" + std::to_string(days) +
           "\" maxCustomer=\"60\" startScreen=\"1\"/>\n"
           "  <Farm fail=\"false\"><Field id=\"1\" startNumber=\"3\"/></Farm>\n"
           "  <Factory startPosition=\"2\" fail=\"false\"/>\n"
           "  <Shop><Product id=\"7\" numberRequest=\"10\"/></Shop>\n  <City/>\n"
           "  <Tip text=\"Giữ tiền.\" text1=\"Keep the money.\"/>\n"
           "  <Star twoStar=\"2200\" threeStar=\"3000\" reward=\"3-4-5\"/>\n"
           "</Missions>\n";
}

const std::string kMap = "UI Root/Mission/Dialog/";
const std::string kBriefing = kMap + "DialogMission/";
const std::string kResult = "AudioControl/DialogResult/Main/";

std::string button(int mission) {
    return "tap \"UI Root/Scroll View/Map/Background1/MissionItem/" + std::to_string(mission) +
           "/Button\"\nwait 2\n";
}

// From the title to the map, past the daily gift of a run's first visit.
const std::string kToTheMap =
    "wait-scene Menu\nwait 3\ntap 640 600\nwait-scene Mission\nwait 2\n"
    "tap \"" +
    kMap + "DialogDailyGift/Main/Close\"\nwait 1\n";

std::string firstRun(const Language& language) {
    return "set guidedLevels text True;True;True;True;True;\nset language text " +
           std::string(language.saved) + "\n" + kToTheMap;
}

class RoundTest : public PlayFixture, public ::testing::WithParamInterface<Language> {};

TEST_P(RoundTest, AWonRoundOpensTheNextMissionAndAllOfItOutlivesARelaunch) {
    const Language& language = GetParam();
    missionFile(1, missionOne(2000, 2));
    const std::vector<std::string> round =
        play(firstRun(language) + button(1) + "tap \"" + kBriefing + "DialogRight/Table/Item1\"\ntap \"" +
             kBriefing +
             "DialogRight/Buy\"\nwait 1\n"
             "get diamond\n"
             "tap \"" +
             kBriefing +
             "DialogMid/Start\"\nwait-scene Farm\nwait 3\n"
             "get heart\n"
             "text \"UI Root/DialogAskResult/Main/TextShow2\"\n"
             "tap \"UI Root/DialogAskResult/Main/Ok\"\nwait 4\n"
             "text \"" +
             kResult + "Ribbon/Title\"\ntext \"" + kResult +
             "Score/Label\"\n"
             "tap \"" +
             kResult + "Ok\"\nwait-scene Mission\nwait 2\n" + button(2) + "text \"" + kBriefing +
             "DialogMid/BackGround/Logo/name\"\nget heart\nget diamond\n");
    const std::vector<std::string> expected = {
        "1",                // 8 diamonds less the power-up's 7
        "4",                // a heart for the start
        "400",              // two days left, 200 dollars each
        language.mission1,  // the result
        "2,650",            // 1,500 + 750 + 400: two stars
        language.mission2,  // the next mission's button opens its briefing
        "5",                // the heart comes back with the win
        "5",                // and the two-star reward of 4 diamonds
    };
    EXPECT_EQ(round, expected);

    const std::vector<std::string> relaunch =
        play(kToTheMap + "get Mission_data_key\nget diamond\nget language\n" + button(2) + "text \"" +
                 kBriefing + "DialogMid/BackGround/Logo/name\"\n",
             "2026-03-04T10:30:00");
    ASSERT_EQ(relaunch.size(), 4u);
    EXPECT_EQ(relaunch[0].substr(0, 27), "1-2650-2-1,2-0-0-1,3-0-0-0,") << "score, stars, the open missions";
    EXPECT_EQ(relaunch[1], "5");
    EXPECT_EQ(relaunch[2], language.saved);
    EXPECT_EQ(relaunch[3], language.mission2);
}

TEST_P(RoundTest, ALostRoundRunsOutOfDaysAndTryAgainReopensTheBriefing) {
    const Language& language = GetParam();
    missionFile(1, missionOne(99999, 1));
    const std::vector<std::string> round =
        play(firstRun(language) + button(1) + "tap \"" + kBriefing +
             "DialogMid/Start\"\nwait-scene Farm\nwait 26\n"
             "get heart\n"
             "text \"" +
             kResult +
             "Ribbon/Title\"\n"
             "tap \"" +
             kResult +
             "TryAgain\"\nwait 1\n"
             "tap \"AudioControl/DialogConfirm/Main/Ok\"\nwait-scene Mission\nwait 2\n"
             "text \"" +
             kBriefing +
             "DialogMid/BackGround/Logo/name\"\n"
             "get Mission_data_key\n"
             "tap \"" +
             kBriefing + "DialogMid/Start\"\nwait-scene Farm\nwait 1\nget heart\n");
    ASSERT_EQ(round.size(), 5u);
    EXPECT_EQ(round[0], "4") << "a lost round keeps the heart it spent";
    EXPECT_EQ(round[1], language.mission1);
    EXPECT_EQ(round[2], language.mission1) << "the same mission's briefing opens again on the map";
    EXPECT_EQ(round[3].substr(0, 19), "1-1500-0-1,2-0-0-0,") << "the score saved, no star, mission 2 shut";
    EXPECT_EQ(round[4], "3");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RoundTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.saved); });

}  // namespace
}  // namespace qm::test
