#pragma once
// The player's progress over many missions, kept in the preference store as three delimited texts (missions,
// reached missions, achievements) and held parsed in static arrays. Each text is loaded and written back at
// the moments its owners choose.

#include "shell/AchievementCache.h"
#include "shell/CurrentMission.h"
#include "shell/MissionDataSave.h"
#include "shell/SavedText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DataCache {
  public:
    static constexpr const char* FB_ID = "FB_ID";
    static constexpr const char* FB_USER = "FB_USER";
    static constexpr const char* Achievement_data_key = "Achievement_data_key";
    static constexpr const char* Mission_data_key = "Mission_data_key";
    static constexpr const char* Current_mission_data_key = "Current_mission_data_key";
    static constexpr const char* kUpdateMissionKey = "key_update_mission_data_from_server";
    static constexpr const char* kUpdateAchievementKey = "key_update_achievement_data_from_server";

    static constexpr int kMissionCount = 100;
    static constexpr int kGroupCount = 22;
    static constexpr const char* kDefaultCurrentMission = "Me-User-1";

    // Element g - 1 is group g; empty until loaded.
    static inline std::vector<AchievementCache> dataAchievementCache;
    // Element n - 1 is mission n; empty until loaded.
    static inline std::vector<MissionDataSave> dataMissionCache;
    // One element per entry of the stored text, in its order; empty until loaded.
    static inline std::vector<CurrentMission> dataCurrentMissionCache;

    static void GetMissionDataCache();
    // In memory only: keeps the higher score and star count, and sets the open flag.
    static void UpdateMissionScore(std::int64_t score, std::int32_t star, std::int32_t mission,
                                   std::int32_t open);
    static void SaveMissionDataCache(bool submitToServer);

    static void GetCurrentMission();
    // Empty `data`: stores the array. Otherwise stores `data` as it stands and reloads the array from it.
    static void SaveCurrentMission(std::string_view data);
    // Moves the player's reached mission up to `mission` (never down), opens it and stores the text.
    static void SetMeCurrentMission(std::int32_t mission);

    static void GetAchievementCacheData();
    // Sets the counter, and the level unless `level` is -1.
    static void ReplaceAchievementCache(std::int32_t groupLevel, std::int32_t value, std::int32_t level);
    // Adds to the counter and the level; both stop at the 32-bit limits.
    static void AddAchievementCache(std::int32_t groupLevel, std::int32_t addValue, std::int32_t addLevel);
    static void SaveAchievementCache(bool sendServer);

    static void DeleteUserData();
    static void RestoreUserData(std::int32_t diamond, std::string_view achievement);

    // The stored forms. A parse keeps every entry that reads, takes `defaults` for the others, and counts
    // them in `damage`.
    static std::string missionText(const std::vector<MissionDataSave>& records);
    static std::vector<MissionDataSave> defaultMissions();
    static std::vector<MissionDataSave> parseMissions(std::string_view text,
                                                      std::vector<MissionDataSave> defaults,
                                                      SavedText::Damage& damage);
    static std::string achievementText(const std::vector<AchievementCache>& records);
    static std::vector<AchievementCache> defaultAchievements();
    static std::vector<AchievementCache> parseAchievements(std::string_view text,
                                                           std::vector<AchievementCache> defaults,
                                                           SavedText::Damage& damage);
    static std::string currentMissionText(const std::vector<CurrentMission>& entries);
    // Entries that do not read are dropped; without an entry of the player's own, the default one comes
    // first.
    static std::vector<CurrentMission> parseCurrentMissions(std::string_view text, SavedText::Damage& damage);

    static MissionDataSave& missionRecord(std::int32_t mission);
    static AchievementCache& achievementRecord(std::int32_t group);

    // Back to the state of a fresh process (tests).
    static void reset();
};
