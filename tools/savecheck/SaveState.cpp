/*
 * Works out a save state from a frame number alone, so a loaded save can be judged by computing
 * its state again from the stored frame and comparing the two. Storing and reading share three
 * entries in the preferences: the missions' text, the diamonds and the frame. A change to one side
 * needs the same change on the other.
 */
#include "SaveState.h"

#include <algorithm>

#include "engine/Preferences.h"
#include "shell/DataCache.h"
#include "shell/SavedText.h"
#include "shell/VariableSystem.h"

namespace savecheck {

SaveState SaveState::at(std::int64_t frame) {
    SaveState state;
    state.frame = frame;
    // The remainder runs from 0 to 150, so frame 200 has 49 stars and 101 diamonds.
    state.stars = static_cast<std::int32_t>(frame % (kAllStars + 1));
    state.diamonds = kAllStars - state.stars;
    return state;
}

void SaveState::store(qm::Preferences& preferences) const {
    std::vector<MissionDataSave> missions = DataCache::defaultMissions();
    std::int32_t left = stars;
    for (std::int32_t n = 0; n < kMissions; ++n) {
        auto& record = missions.at(static_cast<std::size_t>(n));
        // 49 stars give the first 16 missions three each, the next one a single star and the rest
        // none.
        record.Star = std::min(left, kStarsEach);
        record.Open = 1;
        record.Score = static_cast<std::int64_t>(record.Star) * 1000;
        left -= record.Star;
    }
    preferences.setText(DataCache::Mission_data_key, DataCache::missionText(missions));
    preferences.setInt(VariableSystem::kDiamondKey, diamonds);
    preferences.setInt(kFrameKey, static_cast<std::int32_t>(frame));
}

std::optional<SaveState> SaveState::read(const qm::Preferences& preferences, std::string& cause) {
    if (!preferences.has(kFrameKey)) {
        cause = "no frame stored";
        return std::nullopt;
    }
    SavedText::Damage damage;
    auto missions = DataCache::parseMissions(preferences.getText(DataCache::Mission_data_key),
                                             DataCache::defaultMissions(), damage);
    if (damage.count != 0) {
        cause = "the missions' text is damaged at entry " + std::to_string(damage.first);
        return std::nullopt;
    }
    SaveState state;
    state.frame = preferences.getInt(kFrameKey);
    // A missing diamond count becomes -1, which no frame has, so the comparison below refuses it.
    state.diamonds = preferences.getInt(VariableSystem::kDiamondKey, -1);
    for (const auto& record : missions) state.stars += record.Star;
    if (state != at(state.frame)) {
        cause = "frame " + std::to_string(state.frame) + " holds " + std::to_string(state.diamonds) +
                " diamonds and " + std::to_string(state.stars) + " stars";
        return std::nullopt;
    }
    return state;
}

}  // namespace savecheck
