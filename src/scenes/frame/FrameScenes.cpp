#include "scenes/frame/FrameScenes.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "scenes/missions/AchievementTemplates.h"
#include "scenes/missions/ResultTemplates.h"
#include "scenes/store/StoreScenes.h"
#include "shell/TextTable.h"

namespace qm::scenes::frame {

void registerFrameTemplates() {
    if (Templates::has(kHudTemplate)) return;
    Templates::add(kHudTemplate, buildHud);
    Templates::add(CommonObjectScript::kNewItemTemplate, buildNewItems);
    registerEffectTemplates();
    registerHelpTemplates();
}

std::string caption(const char* key) {
    FactoryScenesController::SetLaguage();
    return (*FactoryScenesController::languageVardek)[key];
}

SceneCameras buildMissionFrame(const std::string& sceneName) {
    registerFrameTemplates();
    SceneCameras cameras = makeCameras();
    if (!Object::findWithTag(CommonObjectScript::kTag)) Templates::instantiate(kHudTemplate);
    // The store runs from the mission's first scene, whatever it is; a later copy gives way to it.
    store::makeStoreSimulation();
    missions::registerResultTemplates();
    missions::registerAchievementTemplates();
    missions::placeRunDialogs();
    missions::placeMissionEndDialogs(cameras.uiRoot);
    // The scenes that carry a step-machine tutorial; the farm and the store run scripted ones of their own.
    if (sceneName == "Factory" || sceneName == "Town" || sceneName == "VilageResearch")
        Object::create("PanelHelp", cameras.uiRoot)->add<CreatAndControlPanelHelp>();
    return cameras;
}

}  // namespace qm::scenes::frame
