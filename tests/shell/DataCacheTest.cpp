/*
 * Takes the mission, achievement and player lists of DataCache through load, change and save, and
 * compares both the static vectors and the stored text. A Get call fills a vector from the store,
 * the update calls change it, and a save writes it back; a list that was never loaded is not
 * written. Fields are joined by '-' and entries by ',', with a closing comma for missions and
 * achievements but not for players. Missions and achievement groups count from 1, so number n sits
 * at index n - 1.
 */
#include "shell/StateTest.h"

#include <fmt/format.h>

#include <limits>

namespace qm::test {
namespace {

using DataCacheTest = StateTest;

// The stored texts of a first launch, written out as the format has them.
std::string firstMissionText() {
    // An entry holds mission, score, stars and the open flag. Mission 1 is written apart from the
    // loop because it alone starts open.
    std::string text = "1-0-0-1,";
    for (int mission = 2; mission <= 100; ++mission) text += fmt::format("{}-0-0-0,", mission);
    return text;
}

std::string firstAchievementText() {
    std::string text;
    // Every group starts at level 1 with its counter at 0.
    for (int group = 1; group <= 22; ++group) text += fmt::format("{}-1-0-0,", group);
    return text;
}

TEST_F(DataCacheTest, FirstLaunchWritesTheDefaultTexts) {
    DataCache::GetMissionDataCache();
    DataCache::GetCurrentMission();
    DataCache::GetAchievementCacheData();
    // The keys are spelled out instead of taken from the constants, so a changed constant, which
    // would cut players off from their stored progress, fails here.
    EXPECT_EQ(store_.getText("Mission_data_key"), firstMissionText());
    EXPECT_EQ(store_.getText("Current_mission_data_key"), "Me-User-1");
    EXPECT_EQ(store_.getText("Achievement_data_key"), firstAchievementText());
    // This has to be an ASSERT: the index 99 below would read past the end of a shorter vector.
    ASSERT_EQ(DataCache::dataMissionCache.size(), 100u);
    EXPECT_EQ(DataCache::dataMissionCache[0], MissionDataSave(1, 0, 0, 1));
    EXPECT_EQ(DataCache::dataMissionCache[99], MissionDataSave(100, 0, 0, 0));
    EXPECT_EQ(DataCache::dataAchievementCache.at(21), AchievementCache(22, 1, 0, 0));
    EXPECT_EQ(DataCache::dataCurrentMissionCache,
              std::vector<CurrentMission>{CurrentMission("Me", "User", "1")});
}

TEST_F(DataCacheTest, MissionTextRoundTripsAndKeepsTheBest) {
    std::string stored = "1-2500-2-1,2-0-0-1,";
    for (int mission = 3; mission <= 100; ++mission) stored += fmt::format("{}-0-0-0,", mission);
    store_.setText("Mission_data_key", stored);
    DataCache::GetMissionDataCache();
    EXPECT_EQ(DataCache::dataMissionCache[0], MissionDataSave(1, 2500, 2, 1));

    DataCache::UpdateMissionScore(1900, 1, 1, 1);  // a worse replay keeps score and stars
    DataCache::SaveMissionDataCache(true);
    EXPECT_EQ(store_.getText("Mission_data_key"), stored);
    // Saving with true logs two lines: the full stored text, and a shorter one that holds here
    // just the open missions 1 and 2, without a closing comma.
    EXPECT_EQ(infos(),
              (std::vector<std::string>{"Data save " + stored, "Data send server  1-2500-2-1,2-0-0-1"}));

    DataCache::UpdateMissionScore(3100, 1, 1, 1);  // a better score, fewer stars
    DataCache::UpdateMissionScore(0, 3, 2, 1);     // more stars, no score
    // Score and stars keep their best separately: 3100 comes from the last replay, the 2 stars
    // from the loaded text.
    EXPECT_EQ(DataCache::dataMissionCache[0], MissionDataSave(1, 3100, 2, 1));
    EXPECT_EQ(DataCache::dataMissionCache[1], MissionDataSave(2, 0, 3, 1));
    DataCache::SaveMissionDataCache(false);
    EXPECT_EQ(store_.getText("Mission_data_key").substr(0, 20), "1-3100-2-1,2-0-3-1,3");
}

TEST_F(DataCacheTest, CurrentMissionsRoundTripAndOnlyGrow) {
    store_.setText("Current_mission_data_key", "Me-User-7,100004521-Lan-3");
    DataCache::GetCurrentMission();
    EXPECT_EQ(DataCache::dataCurrentMissionCache,
              (std::vector<CurrentMission>{{"Me", "User", "7"}, {"100004521", "Lan", "3"}}));

    // The missions are loaded too, because moving on to mission 8 below also opens it in their
    // list.
    DataCache::GetMissionDataCache();
    // With the stored text gone, finding it again after the next call proves that the call wrote
    // it.
    store_.remove("Current_mission_data_key");
    DataCache::SetMeCurrentMission(7);  // already there: nothing moves, and the text is stored again
    EXPECT_EQ(store_.getText("Current_mission_data_key"), "Me-User-7,100004521-Lan-3");

    // A mission below the current 7 does not move the player back.
    DataCache::SetMeCurrentMission(5);
    EXPECT_EQ(store_.getText("Current_mission_data_key"), "Me-User-7,100004521-Lan-3");
    DataCache::SetMeCurrentMission(8);
    EXPECT_EQ(store_.getText("Current_mission_data_key"), "Me-User-8,100004521-Lan-3");
    EXPECT_EQ(DataCache::dataMissionCache[7].Open, 1);

    DataCache::SaveCurrentMission("Me-User-9");  // a given text is stored as it stands and read back
    EXPECT_EQ(store_.getText("Current_mission_data_key"), "Me-User-9");
    EXPECT_EQ(DataCache::dataCurrentMissionCache, (std::vector<CurrentMission>{{"Me", "User", "9"}}));
}

TEST_F(DataCacheTest, SeparatorsInsideANameBecomeBlanks) {
    DataCache::GetCurrentMission();
    // Both separators stand inside the id and the name. Left in, they would split the entry into
    // extra fields at the next load.
    DataCache::dataCurrentMissionCache.emplace_back("55-1", "Anne-Marie, Jr", "4");
    // An empty argument means that the text is built from the list in memory.
    DataCache::SaveCurrentMission("");
    // Replacement goes character by character: the comma turns into a blank next to the one
    // already there, hence two blanks before Jr.
    EXPECT_EQ(store_.getText("Current_mission_data_key"), "Me-User-1,55 1-Anne Marie  Jr-4");
    DataCache::GetCurrentMission();
    EXPECT_EQ(DataCache::dataCurrentMissionCache.at(1), CurrentMission("55 1", "Anne Marie  Jr", "4"));
}

TEST_F(DataCacheTest, AchievementTextRoundTripsWithACounterBelowZero) {
    std::string stored;
    for (int group = 1; group <= 22; ++group) {
        // In 20-1--12-0 the first of the two dashes separates and the second is the sign, so the
        // reader must not split at every dash.
        stored += group == 5    ? "5-3-145-1,"
                  : group == 20 ? "20-1--12-0,"
                                : fmt::format("{}-2-{}-0,", group, group);
    }
    store_.setText("Achievement_data_key", stored);
    DataCache::GetAchievementCacheData();
    EXPECT_EQ(DataCache::dataAchievementCache[4], AchievementCache(5, 3, 145, 1));
    EXPECT_EQ(DataCache::dataAchievementCache[19], AchievementCache(20, 1, -12, 0));
    store_.remove("Achievement_data_key");
    DataCache::SaveAchievementCache(false);
    EXPECT_EQ(store_.getText("Achievement_data_key"), stored);
}

TEST_F(DataCacheTest, SavingWhatWasNeverLoadedStoresNothing) {
    // After the fixture's reset the lists are empty, and storing them would wipe saved progress.
    // The banner line is logged even so.
    DataCache::SaveAchievementCache(true);
    EXPECT_EQ(infos(), std::vector<std::string>{"-------------------SaveAchievementCache-----------------"});
    DataCache::SaveMissionDataCache(true);
    DataCache::SaveCurrentMission("");
    EXPECT_TRUE(store_.values().empty());
}

TEST_F(DataCacheTest, CountersStopAtTheLimits) {
    DataCache::GetAchievementCacheData();
    // A level of -1 leaves the level as it is, which the check for level 1 below shows, while the
    // 4 further down replaces it.
    DataCache::ReplaceAchievementCache(11, std::numeric_limits<std::int32_t>::max() - 2, -1);
    // The sum would pass the 32-bit maximum by 3; the counter stays at the limit instead of
    // wrapping round to a negative value.
    DataCache::AddAchievementCache(11, 5, 0);
    EXPECT_EQ(DataCache::dataAchievementCache[10].Value, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DataCache::dataAchievementCache[10].Level, 1);
    DataCache::ReplaceAchievementCache(11, std::numeric_limits<std::int32_t>::min() + 1, 4);
    DataCache::AddAchievementCache(11, -5, 1);
    EXPECT_EQ(DataCache::dataAchievementCache[10].Value, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(DataCache::dataAchievementCache[10].Level, 5);
    // 23 and 101 are the first numbers past the 22 groups and 100 missions, and they throw instead
    // of being ignored.
    EXPECT_THROW(DataCache::AddAchievementCache(23, 1, 0), std::out_of_range);
    EXPECT_THROW(DataCache::UpdateMissionScore(1, 1, 101, 1), std::out_of_range);
}

TEST_F(DataCacheTest, RestoreReadsAchievementsOverTheRecordsAndMarksTheUpdate) {
    store_.setInt("heart", 2);
    DataCache::GetAchievementCacheData();
    DataCache::RestoreUserData(30, "1-2-9-0,2-1-0-0,3-4-17-1,4-1-0-0,5-1-0-0,6-1-3-0,");
    EXPECT_EQ(VariableSystem::diamond, 30);
    // Hearts are not among the arguments of the restore, so the stored 2 is expected, while the
    // diamonds come from the argument.
    EXPECT_EQ(VariableSystem::heart, 2);
    EXPECT_EQ(DataCache::dataAchievementCache[2], AchievementCache(3, 4, 17, 1));
    EXPECT_EQ(DataCache::dataAchievementCache[6], AchievementCache(7, 1, 0, 0));
    EXPECT_EQ(store_.getText("Achievement_data_key").substr(0, 24), "1-2-9-0,2-1-0-0,3-4-17-1");
    EXPECT_EQ(store_.getInt("key_update_achievement_data_from_server"), 1);
    // Announcing the error after the call is early enough, as the log is matched in TearDown. The
    // 16 is 22 - 6.
    expectError("the achievements to restore are damaged: 16");  // the text holds 6 of the 22 groups
}

}  // namespace
}  // namespace qm::test
