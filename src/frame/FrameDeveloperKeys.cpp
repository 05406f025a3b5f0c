/*
 * Jumps into a mission from a key press: once the guards pass, the mission file is read, the
 * mission becomes the current one with its tutorial flagged, and the loading overlay opens its
 * start scene.
 */
#include "frame/FrameDeveloperKeys.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::TargetCommon;

void FrameDeveloperKeys::step() {
    // A second call within the same frame is dropped, so one press cannot start two loads.
    if (qm::Time::frame() == lastFrame_) return;
    lastFrame_ = qm::Time::frame();
    if (!qm::Settings::isOn("developerKeys") || !qm::Input::keyPressed(kKey)) return;
    if (qm::Object::findWithTag(CommonObjectScript::kTag) || qm::Scenes::loading()) return;
    startMission(VariableSystem::mission > 0 ? VariableSystem::mission : 1);
}

bool FrameDeveloperKeys::startMission(int mission) {
    if (MissionData::READ_XML(mission) != MissionData::ReadResult::Read) return false;
    VariableSystem::mission = mission;
    auto& guided = VariableSystem::guidedLevels;
    // Missions count from 1 and the list from 0: mission 5 needs at least five entries and sets
    // entry 4.
    if (static_cast<int>(guided.size()) < mission) guided.resize(mission, false);
    guided[mission - 1] = true;
    const int start = MissionData::targetCommon->startScene;
    const char* scene = start == TargetCommon::kFarmScene      ? "Farm"
                        : start == TargetCommon::kFactoryScene ? "Factory"
                                                               : "Store";
    qm::log::info("Developer key: mission {} starts in {}", mission, scene);
    LoadingScene::ShowLoadingScene(scene, true);
    return true;
}
