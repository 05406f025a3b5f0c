/*
 * Rewrites the running game's mission cache, guide flags and wallet and stores them through the
 * game's own save calls. Both entry points fill the mission cache if it is empty, change its
 * records in place, save it and then set the current mission.
 */
#include "CampaignSave.h"

#include "missions/MissionData.h"
#include "shell/DataCache.h"
#include "shell/MissionDataSave.h"
#include "shell/VariableSystem.h"

namespace qm::autoplay {
namespace {

using Assets::Scripts::Common::MissionData;

// The one-star rewards of the missions before `first`, read from their files.
int rewardsBefore(int first) {
    int diamonds = 0;
    for (int mission = 1; mission < first; ++mission) {
        // A mission whose file is not read, or that has no star data, adds nothing.
        if (MissionData::READ_XML(mission) == MissionData::ReadResult::Read && MissionData::starMission)
            diamonds += MissionData::starMission->reward[0];
    }
    // Reading leaves the last mission's data in MissionData's static members, so they are reset
    // before the game goes on.
    MissionData::reset();
    return diamonds;
}

}  // namespace

void CampaignSave::reach(int first) {
    if (first <= 1) return;
    if (DataCache::dataMissionCache.empty()) DataCache::GetMissionDataCache();
    for (MissionDataSave& record : DataCache::dataMissionCache) {
        // With first = 4, missions 1 to 3 get one star and missions 1 to 4 are open.
        if (record.Mission < first) record.Star = 1;
        if (record.Mission <= first) record.Open = 1;
    }
    DataCache::SaveMissionDataCache(false);
    DataCache::SetMeCurrentMission(first);
    // Missions count from 1 and the flags from 0; the second bound keeps the index inside the
    // list.
    for (int mission = 1; mission < first && mission <= int(VariableSystem::guidedLevels.size()); ++mission)
        VariableSystem::guidedLevels[size_t(mission - 1)] = true;
    VariableSystem::SaveGuide();
    VariableSystem::diamond = VariableSystem::kFirstDiamonds + rewardsBefore(first);
    VariableSystem::heart = kFullHearts;
    VariableSystem::isNeedUpdateValueDiamond = true;
    VariableSystem::SaveData();
}

void CampaignSave::open(int mission) {
    if (DataCache::dataMissionCache.empty()) DataCache::GetMissionDataCache();
    for (MissionDataSave& record : DataCache::dataMissionCache)
        if (record.Mission == mission) record.Open = 1;
    DataCache::SaveMissionDataCache(false);
    DataCache::SetMeCurrentMission(mission);
}

}  // namespace qm::autoplay
