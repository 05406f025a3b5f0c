// The farm, the factory and the mission's end played as a player plays them: the real game driven by taps
// through the drive tool, from the title screen over the map and the briefing, with every mission open and
// every tutorial done. Each test reads what the screen shows and fails on any error the game logs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/DriveRun.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

using Played = test::DriveRun;

// Every mission up to 50 played with three stars, every tutorial done, diamonds and hearts to spend.
std::string openEverything() {
    std::string missions;
    for (int mission = 1; mission <= 100; ++mission) {
        if (mission > 1) missions += ",";
        missions += std::to_string(mission) + (mission <= 50 ? "-0-3-1" : "-0-0-0");
    }
    std::string tutorials;
    for (int mission = 1; mission <= 100; ++mission) tutorials += "True;";
    return "set Mission_data_key text \"" + missions + "\"\n" + "set guidedLevels text \"" + tutorials +
           "\"\n" + "set diamond int 1000\nset heart int 5\nset language text English\n" +
           "wait 3\ntap \"UI Root/Menu\"\nwait 6\n" +
           "tap \"UI Root/Mission/Dialog/DialogDailyGift/Main/Close\"\nwait 2\n";
}

// From the map, the briefing of `mission` and its Start. The map's second page begins at mission 16.
std::string start(int mission) {
    const char* page = mission < 16 ? "Background1" : "Background2";
    return "tap \"UI Root/Scroll View/Map/" + std::string(page) + "/MissionItem/" + std::to_string(mission) +
           "/Button\"\nwait 2\ntap \"UI Root/Mission/Dialog/DialogMission/DialogMid/Start\"\nwait 8\n";
}

// Plants wheat on a free field, pays a diamond to ripen it and harvests it.
std::string growWheat(int cell) {
    const std::string at = "tap \"UI Root/PanelPlant/Cells/Cell" + std::to_string(cell) + "\"\nwait 1\n";
    return at + "tap \"UI Root/PanelPlant/Overlay/FrameItem/Body/Item0\"\nwait 1\n" + at +
           "tap \"UI Root/PanelPlant/Overlay/FrameTimer/Body/Faster\"\nwait 1.5\n" + at + "wait 1\n";
}

class AreasPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = test::makeScratch("quillmoor-areas");
        ASSERT_FALSE(scratch_.empty());
        ASSERT_TRUE(fs::exists(kDrive)) << kDrive << " is not built";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // A mission file of the test's own in place of the shipped one.
    void overlay(int mission, const std::string& xml) {
        fs::create_directories(scratch_ / "overlay/Mission");
        std::ofstream(scratch_ / "overlay/Mission" / ("DataMission" + std::to_string(mission) + ".xml"))
            << xml;
    }
    Played play(const std::string& script) {
        std::ofstream(scratch_ / "script.txt") << openEverything() << script;
        std::string command = std::string(kDrive) + " --save '" + (scratch_ / "save").string() +
                              "' --now 2026-03-04T10:00:00 --seed 1";
        if (fs::exists(scratch_ / "overlay"))
            command += " --overlay '" + (scratch_ / "overlay").string() + "'";
        command += " '" + (scratch_ / "script.txt").string() + "'";
        return test::runCaught(command, scratch_);
    }
    // The run ended well and the game logged no error on the way (the sound library may complain of a
    // missing device in its own words).
    static void expectClean(const Played& run) {
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(run.err.find("] error "), std::string::npos) << run.err;
    }

    static constexpr const char* kDrive = test::kDriveTool;
    fs::path scratch_;
};

// Mission 10 has two machine types, mission 11 three. The second mission's factory must be set up for its
// own machines, though the first one's was visited in the same run.
TEST_F(AreasPlay, EachMissionStartedFromTheBriefingGetsItsOwnFactory) {
    const Played run = play(start(10) +
                            "tap \"CommonObject/Btn_Factory\"\nwait 6\n"
                            "tap \"ButtonBG/4\"\nwait 1.5\n"
                            "tap \"CommonObject/Btn_Pause\"\nwait 1\n"
                            "tap \"CommonObject/PanelPause/Main/Quit\"\nwait 1\n"
                            "tap \"CommonObject/PanelPause/PanelComfirmExit/Main/Ok\"\nwait 8\n" +
                            start(11) +
                            "tap \"CommonObject/NewItemsPopup/Main/Close\"\nwait 1.5\n"
                            "tap \"CommonObject/Btn_Factory\"\nwait 6\n"
                            "tap \"ButtonBG/4\"\nwait 1.5\n"
                            "tap \"ButtonBG/4/buttonView/Back2/Button\"\nwait 2\n"
                            "tap \"Machine3\"\nwait 1.5\n"
                            "text \"Machine3/ProductQueue/nameMachine/Label\"\n");
    expectClean(run);
    EXPECT_EQ(run.out, "Juicer\n") << "the third machine type of mission 11 stands on slot 4";
}

// Wheat grown by taps on the farm goes into a bakery's queue; the bread is baked and stored while the player
// is in the store.
TEST_F(AreasPlay, WheatFromTheFarmBecomesBreadWhileThePlayerIsElsewhere) {
    // Mission 10 as shipped, but with no bread in stock and no customer asking for it, so that the storage
    // counts only what the bakery made, and no grapes standing ripe on the first fields, so that cell 0 is
    // free for the wheat.
    std::ifstream shipped(QM_SOURCE_DIR "/assets/data/Mission/DataMission10.xml");
    std::string xml((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const auto replace = [&xml](const std::string& from, const std::string& to) {
        ASSERT_NE(xml.find(from), std::string::npos) << from;
        xml.replace(xml.find(from), from.size(), to);
    };
    replace(R"(<Product id="7" startNumber="7" numberRequest="5"/>)",
            R"(<Product id="7" numberRequest="0"/>)");
    replace(R"(<Breed id="3" targetPlant="6" startNumber="3"/>)", R"(<Breed id="3" targetPlant="6"/>)");
    overlay(10, xml);
    const Played run = play(start(10) + "wait 6\n" + growWheat(0) +
                            "tap \"CommonObject/Btn_Factory\"\nwait 6\n"
                            "tap \"ButtonBG/4\"\nwait 1.5\n"
                            "tap \"ButtonBG/4/buttonView/Back0/Button\"\nwait 2\n"
                            "tap \"Machine1\"\nwait 1.5\n"
                            "tap \"Machine1/buttonView/Back0/Button\"\nwait 1\n"
                            "tap \"CommonObject/Btn_Shop\"\nwait 14\n"
                            "tap \"CommonObject/Btn_Storage\"\nwait 1.5\n"
                            "text \"CommonObject/PanelStorage/Main/List/Item0/Count\"\n"
                            "tap \"CommonObject/PanelStorage/Main/TabProducts\"\nwait 1\n"
                            "text \"CommonObject/PanelStorage/Main/List/Item0/Count\"\n");
    expectClean(run);
    EXPECT_EQ(run.out, "2\n1\n") << "four wheat harvested, two baked into the one bread";
}

// Mission 20 lets the bakery reach level 2. The upgrade is paid in the town and ends a game day and more
// later; a bakery placed after it has the seven queue places of level 2.
TEST_F(AreasPlay, TechnologyRaisesTheLevelOfMachinesPlacedAfterIt) {
    const std::string buyBakery =
        "tap \"ButtonBG/4\"\nwait 1.5\ntap \"ButtonBG/4/buttonView/Back0/Button\"\nwait 2\n";
    const Played run = play("drag 900 400 200 400\nwait 1\n" + start(20) +
                            "tap \"CommonObject/NewItemsPopup/Main/Close\"\nwait 1.5\n"
                            "tap \"CommonObject/Btn_Factory\"\nwait 6\n" +
                            buyBakery +
                            "tap \"CommonObject/Btn_City\"\nwait 6\n"
                            "tap \"BGTowns/Towns/Technology\"\nwait 1\n"
                            "tap \"UI Root/PopupTown/PopupTechnogy/Body/Icon1\"\nwait 0.5\n"
                            "tap \"UI Root/PopupTown/PopupTechnogy/Body/PanelInfor/Upgrade\"\nwait 50\n"
                            "key back\nwait 1\n"
                            "tap \"CommonObject/Btn_Factory\"\nwait 6\n"
                            "tap \"Machine1\"\nwait 1.5\n"
                            "tap \"Machine1/buttonView/Sell\"\nwait 1\n"
                            "tap \"UI Root/PanelComfirm/Main/Ok\"\nwait 1.5\n" +
                            buyBakery +
                            "tap \"Machine1\"\nwait 1.5\n"
                            "text \"Machine1/ProductQueue/Panel/Free6\"\n");
    expectClean(run);
    EXPECT_EQ(run.out, "Empty\n");
}

// A mission whose targets are all on the farm, played to its result.
TEST_F(AreasPlay, AFarmMissionIsWonByTapsAlone) {
    overlay(10, R"(<?xml version="1.0" encoding="utf-8"?>
<Missions>
  <Target startMoney="1900" timeMission="8" maxCustomer="100" startScreen="1"/>
  <Farm fail="false">
    <Field id="1" startNumber="6"/>
    <Breed id="1" targetPlant="2"/>
    <Harvest id="1" targethaverst="2"/>
  </Farm>
  <Factory startPosition="3" fail="false"><Machine id="1"/></Factory>
  <Shop><Product id="7" numberRequest="5"/></Shop>
  <City><Building id="0" fail="false"><Staff id="1" startNumber="true"/></Building></City>
  <Tip text="Thu hoạch lúa mì." text1="Harvest wheat."/>
  <Star twoStar="3300" threeStar="3800" reward="3-4-6"/>
</Missions>)");
    const Played run = play(start(10) + "wait 6\n" + growWheat(0) + growWheat(1) +
                            "wait 2\n"
                            "tap \"UI Root/DialogAskResult/Main/Ok\"\nwait 4\n"
                            "text \"AudioControl/DialogResult/Main/Ribbon/Title\"\n"
                            "text \"AudioControl/DialogResult/Main/Score/Label\"\n");
    expectClean(run);
    // The finish-now question came because every target was met; OK pays 200 for each day left on top of
    // 1900 dollars less two plantings.
    ASSERT_EQ(run.out.rfind("MISSION 10\n", 0), 0u) << run.out;
    std::string score = run.out.substr(11);
    std::erase(score, ',');
    EXPECT_GT(std::stoi(score), 1900 - 2 * 40 + 5 * 200) << run.out;
}

}  // namespace
}  // namespace qm
