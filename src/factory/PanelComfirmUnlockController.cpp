/*
 * Opens the slot held in tempClick, which has to be set before OK is pressed. ControlOKClick
 * checks everything first, then marks the slot open, records its cell in the shared list of
 * unlocked cells, takes the diamond and adds one to the mission's unlock count. The flying diamond
 * is only an effect and is left out when its template is absent.
 */
#include "factory/PanelComfirmUnlockController.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/ClickBackGround.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/data/FactoryDataMission.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

using Assets::Scripts::Common::MissionData;

bool PanelComfirmUnlockController::tutorialAccepts() const {
    return FactoryTutorial::at(kTutorialMission, kTutorialStep);
}

// The tutorial goes on after the unlock, from step 2 to step 3.
void PanelComfirmUnlockController::tutorialDone() {
    FactoryTutorial::setStep(kTutorialStep + 1);
}

void PanelComfirmUnlockController::opened() {
    if (tutorialAccepts()) showPointers();
    if (titled_) return;
    titled_ = true;
    const char* keys[] = {"UNLOCKPOSITION", "COMFIRUNLOCKPOSITION", "AGREE", "CANCEL"};
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (arrayLabel[i]) arrayLabel[i]->setText(FactoryScenesController::text(keys[i]));
}

bool PanelComfirmUnlockController::ControlOKClick() {
    // A slot already open is refused, so a second OK cannot take another diamond for it.
    if (VariableSystem::diamond <= 0 || !tempClick || tempClick->isUnLock) return false;
    auto hud = qm::Object::findWithTag(CommonObjectScript::kTag);
    auto common = hud ? hud->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
    if (!common) return false;
    ClickBackGround& slot = *tempClick;
    // The flag is already true when CreatLock runs.
    slot.isUnLock = true;
    slot.CreatLock();
    auto& unlocked = FactoryScenesController::listUnlockByPlayer;
    const int cell = ClickBackGround::cellOf(slot.buttonBGID);
    // A cell is listed once at most.
    if (std::find(unlocked.begin(), unlocked.end(), cell) == unlocked.end()) unlocked.push_back(cell);
    common->AddDiamond(-1);
    if (qm::Templates::has(kDiamondTemplate)) {
        auto diamond = qm::Templates::instantiate(kDiamondTemplate);
        const glm::vec3 at = slot.object().position();
        diamond->setPosition({at.x + kDiamondAt.x, at.y + kDiamondAt.y, at.z});
    }
    if (MissionData::factoryDataMission) MissionData::factoryDataMission->positionUnlock->currentNumber += 1;
    return true;
}
