/*
 * Turns a save folder's preferences into those of a far advanced player. It loads what the folder
 * holds, overwrites the mission records, the current mission, the tutorial marks, the diamonds,
 * the hearts and the language, and writes it all with one flush at the end. The seed's lowest bit
 * settles the language and its other bits the mission.
 */
#include "common/EverythingOpen.h"

#include <string>

#include "engine/Preferences.h"
#include "engine/ResourcePaths.h"
#include "shell/DataCache.h"
#include "shell/MissionDataSave.h"
#include "shell/VariableSystem.h"

namespace qm::tools {
namespace {

// The player stands at an open mission that has its data, so that most briefings lead into a mission; which
// one the seed picks. Without any, at the last open one.
int reachedMission(std::uint64_t seed) {
    const std::filesystem::path missions = ResourcePaths::besideExecutable() / "data" / "Mission";
    std::vector<int> playable;
    for (int mission = 1; mission <= EverythingOpen::kOpenMissions; ++mission)
        if (std::filesystem::exists(missions / ("DataMission" + std::to_string(mission) + ".xml")))
            playable.push_back(mission);
    if (playable.empty()) return EverythingOpen::kOpenMissions;
    // Halving drops the bit that picks the language, so the two choices stay independent: with
    // missions 1, 2 and 5 playable, seeds 4 and 5 both give index 2, mission 5, but in different
    // languages.
    return playable[(seed / 2) % playable.size()];
}

}  // namespace

std::string EverythingOpen::everyTutorialDone() {
    std::string tutorials;
    for (int mission = 1; mission <= DataCache::kMissionCount; ++mission) tutorials += "True;";
    return tutorials;
}

bool EverythingOpen::prepare(const std::filesystem::path& folder, std::uint64_t seed) {
    std::vector<MissionDataSave> missions = DataCache::defaultMissions();
    for (MissionDataSave& record : missions) {
        // Records past the open ones keep their defaults and are still part of the saved text.
        if (record.Mission > kOpenMissions) continue;
        record.Star = kStars;
        record.Open = 1;
    }
    Preferences store(folder);
    store.load();
    store.setText(DataCache::Mission_data_key, DataCache::missionText(missions));
    store.setText(DataCache::Current_mission_data_key, "Me-User-" + std::to_string(reachedMission(seed)));
    store.setText(VariableSystem::kGuidedLevelsKey, everyTutorialDone());
    store.setInt(VariableSystem::kDiamondKey, kDiamonds);
    store.setInt(VariableSystem::kHeartKey, kHearts);
    store.setText(VariableSystem::kLanguageKey,
                  seed % 2 == 0 ? VariableSystem::kEnglish : VariableSystem::kVietnamese);
    return store.flush();
}

}  // namespace qm::tools
