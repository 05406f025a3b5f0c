/*
 * Brings the map into line with the saved progress when it starts. ShowStarMission fills the
 * mission buttons and derives the totals; ShowCurrentMission then places avatars and picks the
 * scroll position. Both reach a button through itemOf, which builds its path from the mission
 * number and throws when it is not there, so the callers decide how much of their work a missing
 * button stops.
 */
#include "missions/DataMissionControlNew.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "missions/DialogAchievement.h"
#include "missions/ItemMission.h"
#include "missions/MissionControl.h"
#include "shell/CurrentMission.h"
#include "shell/DataCache.h"
#include "shell/SavedText.h"
#include "shell/VariableSystem.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The last mission of each page; missions past the last bound lie on "Background8".
constexpr std::int32_t kPageEnds[] = {15, 30, 47, 56, 66, 80, 86};

}  // namespace

void DataMissionControlNew::start() {
    ShowStarMission();
    ShowCurrentMission();
}

// Mission 31 passes the bounds 15 and 30 and stops at 47, which gives "Background3". Mission 87
// passes all seven bounds and gives "Background8". A bound belongs to its own page: mission 15 is
// still on the first.
std::string DataMissionControlNew::GetParentItemMission(std::int32_t mission) {
    int page = 1;
    for (std::int32_t end : kPageEnds) {
        if (mission <= end) break;
        ++page;
    }
    return "Background" + std::to_string(page);
}

ItemMission& DataMissionControlNew::itemOf(std::int32_t mission) const {
    const std::string path = GetParentItemMission(mission) + "/MissionItem/" + std::to_string(mission);
    auto button = object().child(path);
    if (!button) throw std::runtime_error("the map has no button " + path);
    auto item = button->get<ItemMission>();
    if (!item) throw std::runtime_error("the button " + path + " is not a mission button");
    return *item;
}

void DataMissionControlNew::ShowStarMission() {
    DataCache::GetMissionDataCache();
    const auto& records = DataCache::dataMissionCache;
    // Saved records past the last mission on the map are left out of the totals as well as the
    // buttons.
    const int count = std::min(static_cast<int>(records.size()), MAX_MISSION);
    std::int32_t stars = 0;
    std::uint32_t scores = 0;  // the low 32 bits of each score, summed in 32 bits
    std::int32_t reached = 0;
    for (int i = 0; i < count; ++i) {
        const MissionDataSave& record = records[i];
        // Summed before the Open test, so the stars and score of a record that is not open count
        // too.
        stars += record.Star;
        scores += static_cast<std::uint32_t>(record.Score);
        if (record.Open != 1) continue;
        // The reached mission comes from the record's place in the list, whereas the button below
        // is found by the record's own number.
        reached = std::max(reached, i + 1);
        // Caught for each record, so that one missing button stops neither the other buttons nor
        // the totals after the loop.
        try {
            itemOf(record.Mission).SetData(record);
        } catch (const std::exception& failure) {
            qm::log::error("--------Exception----------{}", failure.what());
        }
    }
    MissionControl::max_mission = reached;
    // The totals are computed afresh on each pass, so they replace the saved counters; adding them
    // would count the same stars again.
    DialogAchievement::ReplaceDataAchievement(MissionControl::kStarGroup, stars);
    DialogAchievement::ReplaceDataAchievement(MissionControl::kScoreGroup, static_cast<std::int32_t>(scores));
}

void DataMissionControlNew::ShowCurrentMission() {
    // One guard spans the whole pass: an unreadable mission or a missing button ends it before the
    // scroll position is set.
    try {
        // Cleared first, so that a repeated pass does not add a second set of avatars.
        RemoveAllAvatar();
        DataCache::GetCurrentMission();
        float x = 0.0f;
        for (const CurrentMission& entry : DataCache::dataCurrentMissionCache) {
            const std::optional<std::int16_t> mission = SavedText::number<std::int16_t>(entry.Mission);
            if (!mission)
                throw std::runtime_error("the reached mission \"" + entry.Mission + "\" is no number");
            ItemMission& button = itemOf(*mission);
            button.AddAvatar(Avatar, entry.FB_id);
            // Other players' entries get an avatar only; the mark and the scroll position follow
            // the player's own entry.
            if (entry.FB_id != CurrentMission::kMe) continue;
            currentMissionClient = *mission;
            button.SetCurrentMission();
            x = -button.object().localPosition().x;
        }
        if (VariableSystem::mission > 0) x = -itemOf(VariableSystem::mission).object().localPosition().x;
        // Never above 0: a button at x 500 gives -500, while one at -40 would give 40 and is held
        // at 0.
        scrollTo(std::min(x, 0.0f));
    } catch (const std::exception& failure) {
        qm::log::error("LOI {}", failure.what());
    }
}

void DataMissionControlNew::scrollTo(float x) {
    auto view = object().parent();
    if (!view) return;
    view->setLocalPosition({x, 0.0f, 0.0f});
    // The clip offset is the exact opposite of the position, so the visible window stays in place
    // while the content moves under it. The two must change together.
    if (auto panel = view->get<qm::Panel>()) panel->setClipOffset({-x, 0.0f});
    // The far end of the road is no emptier than its start: the view stays within the map.
    if (auto scroll = view->get<qm::ScrollView>()) scroll->restrictWithinBounds(true);
}

void DataMissionControlNew::RemoveAllAvatar() {
    for (std::int32_t mission = 1; mission <= MAX_MISSION; ++mission) {
        try {
            itemOf(mission).RemoveAllAvatar();
        } catch (const std::exception& failure) {
            qm::log::error("--------Exception----------{}", failure.what());
        }
    }
}
