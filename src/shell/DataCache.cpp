/*
 * Moves the player's progress between the preference store and three static arrays. A load reads
 * one text, writing the defaults first if its key is missing, and replaces the array; record
 * updates change memory; a save writes the array back as text. An empty array means not loaded:
 * updates then load it first, while saving it stores nothing, so that stored progress is not
 * overwritten by an empty text. Changes to a record are lost unless a save of its array follows.
 */
#include "shell/DataCache.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "shell/VariableSystem.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace {

// The stored text under `key`, writing `fallback` there first when the key is missing.
std::string storedOrDefault(const char* key, const std::string& fallback) {
    qm::Preferences& store = qm::Runtime::preferences();
    if (!store.has(key)) store.setText(key, fallback);
    return store.describe(key).value_or("");
}

std::int32_t saturatedSum(std::int32_t a, std::int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the limits are checked afterwards:
    // 2147483647 + 1 gives 2147483647.
    const std::int64_t sum = std::int64_t{a} + b;
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum < kLow ? kLow : sum > kHigh ? kHigh : sum);
}

void logNotLoaded(std::string_view what) {
    qm::log::info("{} were never loaded, so nothing is stored", what);
}

}  // namespace

void DataCache::GetMissionDataCache() {
    const std::string text = storedOrDefault(Mission_data_key, missionText(defaultMissions()));
    SavedText::Damage damage;
    // The defaults fill the places of entries that do not read, so the array has 100 elements
    // whatever the text holds and lookup by position keeps working.
    dataMissionCache = parseMissions(text, defaultMissions(), damage);
    SavedText::report(Mission_data_key, damage, "those missions start afresh");
}

void DataCache::UpdateMissionScore(std::int64_t score, std::int32_t star, std::int32_t mission,
                                   std::int32_t open) {
    MissionDataSave& record = missionRecord(mission);
    // Stars and score rise independently, perhaps from different plays: 3 stars with 500, then 1
    // star with 900, leaves 3 stars with 900. The open flag has no such guard, so 0 closes the
    // mission again.
    if (star > record.Star) record.Star = star;
    if (score > record.Score) record.Score = score;
    record.Open = open;
}

void DataCache::SaveMissionDataCache(bool submitToServer) {
    if (dataMissionCache.empty()) return logNotLoaded("the missions");
    const std::string text = missionText(dataMissionCache);
    qm::log::info("Data save {}", text);
    qm::Runtime::preferences().setText(Mission_data_key, text);
    if (!submitToServer) return;
    std::string open;
    for (const MissionDataSave& record : dataMissionCache) {
        if (record.Open != 1) continue;
        if (!open.empty()) open += ",";
        open += record.toText();
    }
    qm::log::info("Data send server  {}", open);
}

void DataCache::GetCurrentMission() {
    const std::string text = storedOrDefault(Current_mission_data_key, kDefaultCurrentMission);
    SavedText::Damage damage;
    dataCurrentMissionCache = parseCurrentMissions(text, damage);
    SavedText::report(Current_mission_data_key, damage,
                      "they are left out, and a player without an entry of their own is at mission 1");
}

void DataCache::SaveCurrentMission(std::string_view data) {
    if (!data.empty()) {
        qm::Runtime::preferences().setText(Current_mission_data_key, data);
        // The reload comes after the write because it reads the store. It does not rewrite the
        // text: entries that do not read are missing from the array but stay stored until the
        // array is next saved.
        GetCurrentMission();
        return;
    }
    if (dataCurrentMissionCache.empty()) return logNotLoaded("the reached missions");
    qm::Runtime::preferences().setText(Current_mission_data_key, currentMissionText(dataCurrentMissionCache));
}

void DataCache::SetMeCurrentMission(std::int32_t mission) {
    if (dataCurrentMissionCache.empty()) GetCurrentMission();
    for (CurrentMission& entry : dataCurrentMissionCache) {
        if (entry.FB_id == CurrentMission::kMe && entry.missionNumber() < mission) {
            entry.Mission = std::to_string(mission);
        }
    }
    // Score and stars of 0 do not lower the record, so in effect this sets the open flag. That
    // flag stays in memory until SaveMissionDataCache; the line below stores the reached missions
    // alone.
    UpdateMissionScore(0, 0, mission, 1);
    SaveCurrentMission("");
}

void DataCache::GetAchievementCacheData() {
    qm::log::info("-------------GetAchievementCacheData--------------------");
    const std::string text = storedOrDefault(Achievement_data_key, achievementText(defaultAchievements()));
    SavedText::Damage damage;
    dataAchievementCache = parseAchievements(text, defaultAchievements(), damage);
    SavedText::report(Achievement_data_key, damage, "those groups start afresh");
}

void DataCache::ReplaceAchievementCache(std::int32_t groupLevel, std::int32_t value, std::int32_t level) {
    AchievementCache& record = achievementRecord(groupLevel);
    record.Value = value;
    if (level != -1) record.Level = level;
}

void DataCache::AddAchievementCache(std::int32_t groupLevel, std::int32_t addValue, std::int32_t addLevel) {
    AchievementCache& record = achievementRecord(groupLevel);
    record.Level = saturatedSum(record.Level, addLevel);
    record.Value = saturatedSum(record.Value, addValue);
}

void DataCache::SaveAchievementCache(bool /*sendServer*/) {
    qm::log::info("-------------------SaveAchievementCache-----------------");
    if (dataAchievementCache.empty()) return;
    try {
        // A write that fails with a standard exception is logged and goes no further, so the
        // caller carries on with the progress still in memory.
        qm::Runtime::preferences().setText(Achievement_data_key, achievementText(dataAchievementCache));
    } catch (const std::exception& e) {
        qm::log::error("------------ERROR ---------------{}", e.what());
    }
}

void DataCache::DeleteUserData() {
    qm::Preferences& store = qm::Runtime::preferences();
    // With its key gone, each of the three texts is written anew from the defaults at its next
    // load.
    for (const char* key : {FB_ID, Mission_data_key, Current_mission_data_key, Achievement_data_key,
                            VariableSystem::kDiamondKey, kUpdateMissionKey}) {
        store.remove(key);
    }
    VariableSystem::diamond = VariableSystem::kFirstDiamonds;
    VariableSystem::heart = VariableSystem::kFirstHearts;
}

void DataCache::RestoreUserData(std::int32_t diamond, std::string_view achievement) {
    // A text of achievements has 22 entries; a few pieces are no such text.
    constexpr std::size_t kFewestPieces = 5;
    qm::log::info("Restore user data");
    qm::Preferences& store = qm::Runtime::preferences();
    VariableSystem::diamond = diamond;
    VariableSystem::heart = store.getInt(VariableSystem::kHeartKey, VariableSystem::kFirstHearts);
    // The count must exceed five: five pieces are ignored and six are read. A full text gives 23,
    // since its last comma leaves an empty piece.
    if (SavedText::split(achievement, ',').size() > kFewestPieces) {
        SavedText::Damage damage;
        std::vector<AchievementCache> base =
            dataAchievementCache.empty() ? defaultAchievements() : dataAchievementCache;
        dataAchievementCache = parseAchievements(achievement, std::move(base), damage);
        if (damage.count > 0) {
            qm::log::error(
                "the achievements to restore are damaged: {} of their entries do not read, the first is "
                "entry {}; those groups keep their progress",
                damage.count, damage.first);
        }
        // Saving comes first, since the load reads the store and would otherwise bring back the
        // old achievements.
        SaveAchievementCache(false);
        GetAchievementCacheData();
    }
    qm::log::info("----------------ACHIEVEMENT da dc cap nhat tu -----------------");
    store.setInt(kUpdateAchievementKey, 1);
}

// The reference points into the array and is good only until the array is loaded again or cleared.
MissionDataSave& DataCache::missionRecord(std::int32_t mission) {
    if (dataMissionCache.empty()) GetMissionDataCache();
    if (mission < 1 || mission > static_cast<std::int32_t>(dataMissionCache.size())) {
        throw std::out_of_range(fmt::format("no saved progress for mission {} (missions are 1 to {})",
                                            mission, dataMissionCache.size()));
    }
    return dataMissionCache[mission - 1];
}

AchievementCache& DataCache::achievementRecord(std::int32_t group) {
    if (dataAchievementCache.empty()) GetAchievementCacheData();
    // Groups count from 1, so group 22 of 22 is element 21, while 0 and 23 throw.
    if (group < 1 || group > static_cast<std::int32_t>(dataAchievementCache.size())) {
        throw std::out_of_range(
            fmt::format("no achievement group {} (groups are 1 to {})", group, dataAchievementCache.size()));
    }
    return dataAchievementCache[group - 1];
}

void DataCache::reset() {
    // Empty arrays make the next record lookup read the store again; the stored texts stay.
    dataAchievementCache.clear();
    dataMissionCache.clear();
    dataCurrentMissionCache.clear();
}
