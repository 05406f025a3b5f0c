// A stored text that is short or does not read keeps every entry that reads, takes the defaults for the rest,
// says so in one log line and leaves the stored text itself alone until the next save.
#include "shell/StateTest.h"

#include <functional>

namespace qm::test {
namespace {

// One row of the table: the text is stored under the key and loaded, then check looks at the cache
// that the load filled.
struct DamagedCase {
    const char* name;
    const char* key;
    std::string text;  // what the store holds
    bool damaged;      // one log line expected
    std::function<void()> check;
};

using DamagedTextTest = StateTest;

std::vector<DamagedCase> cases() {
    // These references name static caches, so the lambdas that capture them can still run after
    // this function has returned. A local object captured the same way would dangle.
    const auto& missions = DataCache::dataMissionCache;
    const auto& groups = DataCache::dataAchievementCache;
    const auto& players = DataCache::dataCurrentMissionCache;
    return {
        {"missions: one bad entry among good ones", DataCache::Mission_data_key,
         "1-2500-2-1,2-x-0-1,3-700-1-1,", true,
         [&] {
             EXPECT_EQ(missions[0], MissionDataSave(1, 2500, 2, 1));
             // One unreadable number costs the whole entry: the open flag 1 in 2-x-0-1 is dropped
             // as well, and mission 2 is closed again as by default.
             EXPECT_EQ(missions[1], MissionDataSave(2, 0, 0, 0));
             EXPECT_EQ(missions[2], MissionDataSave(3, 700, 1, 1));
             EXPECT_EQ(missions[99], MissionDataSave(100, 0, 0, 0));
         }},
        {"missions: cut short inside an entry", DataCache::Mission_data_key, "1-40-3-1,2-10", true,
         [&] {
             EXPECT_EQ(missions[0], MissionDataSave(1, 40, 3, 1));
             // Two of the four numbers are there, but the 10 is not taken over as a score.
             EXPECT_EQ(missions[1], MissionDataSave(2, 0, 0, 0));
         }},
        {"missions: numbers out of range", DataCache::Mission_data_key,
         "70000-1-1-1,2--5-1-1,3-4294967296-1-1,", true,
         [&] { EXPECT_EQ(missions[0], MissionDataSave(1, 0, 0, 1)); }},
        {"missions: empty", DataCache::Mission_data_key, "", true,
         [&] { EXPECT_EQ(missions, DataCache::defaultMissions()); }},
        {"achievements: bad and missing entries", DataCache::Achievement_data_key,
         "1-2-9-0,two-1-0-0,3-1-4-1,4-1-99999999999-0,5-1-7", true,
         [&] {
             EXPECT_EQ(groups[0], AchievementCache(1, 2, 9, 0));
             EXPECT_EQ(groups[1], AchievementCache(2, 1, 0, 0));
             EXPECT_EQ(groups[2], AchievementCache(3, 1, 4, 1));
             // 99999999999 does not fit the 32-bit counter, so group 4 falls back to level 1 and
             // counter 0. Group 5 does so for having three numbers instead of four, and groups 6
             // to 22 for not being there.
             EXPECT_EQ(groups[3], AchievementCache(4, 1, 0, 0));
             EXPECT_EQ(groups[4], AchievementCache(5, 1, 0, 0));
             EXPECT_EQ(groups[21], AchievementCache(22, 1, 0, 0));
         }},
        {"achievements: blanks around numbers read", DataCache::Achievement_data_key,
         [] {
             std::string text;
             // All 22 groups are written, since a missing one would count as damage and this row
             // expects no log line.
             for (int g = 1; g <= 22; ++g) text += " " + std::to_string(g) + " - 1 - 3 - 0 ,";
             return text;
         }(),
         false, [&] { EXPECT_EQ(groups[21], AchievementCache(22, 1, 3, 0)); }},
        {"players: a broken entry is left out", DataCache::Current_mission_data_key,
         "Me-User-7,broken,2001-Lan-3,2002-Minh-x", true,
         [&] {
             // Players have no default to fall back on, so a bad entry vanishes and the list gets
             // shorter, unlike the missions and achievements with their fixed places.
             EXPECT_EQ(players, (std::vector<CurrentMission>{{"Me", "User", "7"}, {"2001", "Lan", "3"}}));
         }},
        {"players: without the player's own entry", DataCache::Current_mission_data_key, "2001-Lan-3", true,
         [&] {
             // The player's own entry is put back at the front with mission 1, ahead of the friend
             // that was read.
             EXPECT_EQ(players, (std::vector<CurrentMission>{{"Me", "User", "1"}, {"2001", "Lan", "3"}}));
         }},
        {"players: empty", DataCache::Current_mission_data_key, "", true,
         [&] {
             EXPECT_EQ(players, (std::vector<CurrentMission>{{"Me", "User", "1"}}));
         }},
    };
}

void load(const char* key) {
    // The string_view makes the comparisons below go by characters; two plain char pointers would
    // be compared by address.
    const std::string_view which = key;
    if (which == DataCache::Mission_data_key) DataCache::GetMissionDataCache();
    if (which == DataCache::Achievement_data_key) DataCache::GetAchievementCacheData();
    if (which == DataCache::Current_mission_data_key) DataCache::GetCurrentMission();
}

TEST_F(DamagedTextTest, KeepsWhatReadsAndDefaultsTheRest) {
    // One call covers every row: clearLog empties the logged lines but not the list of expected
    // texts, which TearDown checks.
    expectError("is damaged");
    for (const DamagedCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // The order matters: the reset drops what the previous row loaded, the text must be stored
        // before the load, and the log is cleared last so that the count covers the load alone.
        DataCache::reset();
        store_.setText(c.key, c.text);
        clearLog();
        load(c.key);
        EXPECT_EQ(errors().size(), c.damaged ? 1u : 0u);
        // The size check above does not stop the test, so the emptiness test keeps errors()[0]
        // from reading past the end.
        if (c.damaged && !errors().empty()) {
            EXPECT_NE(errors()[0].find(c.key), std::string::npos);
        }
        c.check();
        EXPECT_EQ(store_.getText(c.key), c.text);
    }
}

TEST_F(DamagedTextTest, AValueOfTheOtherKindCountsAsDamagedAndTheGameGoesOn) {
    expectError("is damaged");
    // An integer now sits under a key that is read as text. The load falls back to the defaults,
    // and the later save replaces the integer with a full mission text.
    store_.setInt(DataCache::Mission_data_key, 12);
    DataCache::GetMissionDataCache();
    EXPECT_EQ(DataCache::dataMissionCache, DataCache::defaultMissions());
    DataCache::UpdateMissionScore(900, 1, 1, 1);
    DataCache::SaveMissionDataCache(false);
    // The first 18 characters are exactly the first two entries, 10 and 8 long with their commas.
    EXPECT_EQ(store_.getText(DataCache::Mission_data_key).substr(0, 18), "1-900-1-1,2-0-0-0,");
}

}  // namespace
}  // namespace qm::test
