/*
 * Checks how achievement counters rise, when a reached level is announced, and what a missing or
 * faulty level table does. A raise changes the group's cached record, compares it with the target
 * of the record's current level, and on reaching it sets the notify mark, counts the achievement
 * and fills the one shared notice. A claim then moves the record to the next level. SetUp supplies
 * a small table and loads the cache but leaves reading the table to each test, so that raises
 * without a table can be tested too.
 */
#include "engine/Xml.h"
#include "shell/StateTest.h"

#include <fmt/format.h>

#include <limits>

namespace qm::test {
namespace {

class DialogAchievementTest : public StateTest {
  protected:
    // A small level table: every group has three levels with the targets 1, 3 and 10.
    void SetUp() override {
        StateTest::SetUp();
        std::string table = "<Achievements>";
        for (int group = 1; group <= 22; ++group) {
            table += fmt::format("<group level=\"{}\">", group);
            // The levels are written in the order 2, 1, 3, so the reader has to place them by
            // their number and not by their position in the file.
            for (const auto& [level, target] : {std::pair{2, 3}, {1, 1}, {3, 10}}) {
                table += fmt::format(
                    "<achievement level=\"{1}\" title=\"G{0} L{1}\" detail1=\"Do {2}\" detail2=\"Làm {2}\" "
                    "reward=\"{1}\" target=\"{2}\"/>",
                    group, level, target);
            }
            table += "</group>";
        }
        // The overlay has to be in place before a test reads the table.
        overlayFile("Mission/Language/Achievement.xml", table + "</Achievements>");
        VariableSystem::Start();
        DataCache::GetAchievementCacheData();
    }

    // Groups are numbered from 1 and their records stored from 0; at() throws on a group that has
    // no record.
    const AchievementCache& record(int group) const { return DataCache::dataAchievementCache.at(group - 1); }
};

TEST_F(DialogAchievementTest, ReadsLevelsIntoTheirPlaces) {
    DialogAchievement::ReadAchievementTable();
    ASSERT_EQ(DialogAchievement::arrGroupAchievement.size(), 22u);
    // Places count from 0, so this is group 7, level 2, whose target is 3 and reward 2.
    const Achievement& level = DialogAchievement::arrGroupAchievement[6][1];
    EXPECT_EQ(level.GroupId, 6);
    EXPECT_EQ(level.LevelId, 1);
    EXPECT_EQ(level.Title, "G7 L2");
    EXPECT_EQ(level.Detail_Vi, "Làm 3");
    EXPECT_EQ(level.Target, 3);
    EXPECT_EQ(level.Reward, 2);
}

TEST_F(DialogAchievementTest, ASpendReachingTwoLevelsLeavesOneNoticeOfTheLastGroup) {
    DialogAchievement::ReadAchievementTable();
    clearLog();
    // One spend feeds two groups: group 4 counts the spending itself and rises by 1, group 5
    // counts the diamonds and rises by 3. Both reach their first target of 1.
    VariableSystem::AddDiamond(-3);
    // The record's values are group, level, counter and notify mark.
    EXPECT_EQ(record(4), AchievementCache(4, 1, 1, 1));
    EXPECT_EQ(record(5), AchievementCache(5, 1, 3, 1));
    EXPECT_EQ(DialogAchievement::countachievement, 2);
    // There is room for a single notice, so group 5 replaces group 4, while the count above still
    // holds both.
    const AchiFinish& notice = AchievementInGameControl::achiFinish;
    EXPECT_TRUE(notice.finish);
    EXPECT_EQ(notice.title, "G5 L1");
    EXPECT_EQ(notice.detail, "Do 1");
    const std::string line = "-------------------CO NHIEM VU HOAN THANH 1---------------------";
    EXPECT_EQ(infos(), (std::vector<std::string>{line, line}));
}

TEST_F(DialogAchievementTest, ALevelIsAnnouncedOnceAndTheNextOnlyAfterItsClaim) {
    DialogAchievement::ReadAchievementTable();
    DialogAchievement::AddDataAchievement(11, 1);
    // The counter goes from 1 to 5, beyond the target of 3 for level 2, but the notify mark is
    // still set and so nothing new is announced.
    DialogAchievement::AddDataAchievement(11, 4);  // past the next target too, but the level is still 1
    EXPECT_EQ(record(11), AchievementCache(11, 1, 5, 1));
    EXPECT_EQ(DialogAchievement::countachievement, 1);

    // The second argument adds to the counter and the third to the level, so this moves to level 2
    // and leaves the counter at 5.
    DataCache::AddAchievementCache(11, 0, 1);  // the claim: next level, notice cleared
    DataCache::achievementRecord(11).Notify = 0;
    DialogAchievement::countachievement -= 1;
    AchievementInGameControl::achiFinish = {};
    // Adding nothing is enough to have the target checked again: 5 already covers the 3 of level
    // 2, so it is announced now.
    DialogAchievement::AddDataAchievement(11, 0);
    EXPECT_EQ(record(11), AchievementCache(11, 2, 5, 1));
    EXPECT_EQ(AchievementInGameControl::achiFinish.title, "G11 L2");
    EXPECT_EQ(DialogAchievement::countachievement, 1);
}

TEST_F(DialogAchievementTest, ReplacingAnnouncesWithItsOwnLogLine) {
    VariableSystem::language = "Vietnamese";
    DialogAchievement::ReadAchievementTable();
    clearLog();
    DialogAchievement::ReplaceDataAchievement(19, 2);
    EXPECT_EQ(record(19), AchievementCache(19, 1, 2, 1));
    // Here the line ends in the group, 19, whereas a raise by adding ended in 1 for groups 4 and 5
    // alike.
    EXPECT_EQ(infos(),
              std::vector<std::string>{"-------------------CO NHIEM VU HOAN THANH 19---------------------"});
    EXPECT_EQ(AchievementInGameControl::achiFinish.title, "G19 L1");
    // With the language set to Vietnamese, the notice takes its detail from the second text of the
    // table.
    EXPECT_EQ(AchievementInGameControl::achiFinish.detail, "Làm 1");
}

TEST_F(DialogAchievementTest, AfterTheLastClaimRaisesOnlyChangeTheCounter) {
    DialogAchievement::ReadAchievementTable();
    DataCache::ReplaceAchievementCache(2, 0, 4);  // one past the last of three levels
    DialogAchievement::ReplaceDataAchievement(2, 150);
    DialogAchievement::AddDataAchievement(2, 1);
    // Level 4 has no target to reach, so the counter goes to 150 and then 151 with no mark, notice
    // or count.
    EXPECT_EQ(record(2), AchievementCache(2, 4, 151, 0));
    EXPECT_FALSE(AchievementInGameControl::achiFinish.finish);
    EXPECT_EQ(DialogAchievement::countachievement, 0);
}

TEST_F(DialogAchievementTest, BeforeTheTableIsReadARaiseChangesTheCounterOnly) {
    // The table is not read in this test, so there are no targets: the spend and the replacement
    // still reach the records, but nothing can be announced.
    VariableSystem::AddDiamond(-2);  // the title menu's developer key can spend before the map
    DialogAchievement::ReplaceDataAchievement(2, 40);
    EXPECT_EQ(record(4), AchievementCache(4, 1, 1, 0));
    EXPECT_EQ(record(5), AchievementCache(5, 1, 2, 0));
    EXPECT_EQ(record(2), AchievementCache(2, 1, 40, 0));
    EXPECT_FALSE(AchievementInGameControl::achiFinish.finish);
    EXPECT_EQ(DialogAchievement::countachievement, 0);
}

TEST_F(DialogAchievementTest, CountersStopAtTheLimitWithoutFailing) {
    DialogAchievement::ReadAchievementTable();
    DialogAchievement::AddDataAchievement(20, std::numeric_limits<std::int32_t>::max());
    // The counter already stands at the largest 32-bit value; it has to stay there instead of
    // wrapping to a negative number.
    DialogAchievement::AddDataAchievement(20, 500);
    EXPECT_EQ(record(20).Value, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DialogAchievement::countachievement, 1);
}

TEST_F(DialogAchievementTest, ATableWithALevelOutOfPlaceFailsAndLeavesNoTable) {
    // A good table is read first, so that finding it empty at the end shows that a failed read
    // also drops the earlier one.
    DialogAchievement::ReadAchievementTable();
    overlayFile(
        "Mission/Language/Achievement.xml",
        "<Achievements><group level=\"1\"><achievement level=\"1\" title=\"A\" detail1=\"a\" detail2=\"a\" "
        "reward=\"1\" target=\"1\"/><achievement level=\"3\" title=\"B\" detail1=\"b\" detail2=\"b\" "
        "reward=\"1\" target=\"2\"/></group></Achievements>");
    try {
        DialogAchievement::ReadAchievementTable();
        FAIL() << "a level out of place must fail";
    } catch (const Xml::Error& e) {
        // The group holds two levels, so only the numbers 1 and 2 have a place and level 3 is
        // refused. The message must name the file as well.
        EXPECT_NE(std::string(e.what()).find("has level 3, but its group holds levels 1 to 2"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("Achievement.xml"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(DialogAchievement::arrGroupAchievement.empty());
    // After a failed read a raise works as it does before any read: the counter still moves.
    DialogAchievement::AddDataAchievement(1, 5);
    EXPECT_EQ(record(1).Value, 5);
}

}  // namespace
}  // namespace qm::test
