// The HUD's eight buttons, the back key and the return from the background.

#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "farm/PlantControlScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "frame/GuideFarmScript.h"
#include "frame/PanelNewItemScript.h"
#include "frame/StorageController.h"
#include "missions/DialogTask.h"
#include "missions/MissionData.h"
#include "shell/AudioControl.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "town/PanelHouseController.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"

namespace {

constexpr int kFirstMission = 1;
constexpr int kResearchMission = 11;
constexpr int kResearchResultStep = 11;

bool inScene(const char* scene) {
    return qm::Scenes::current() == scene;
}

void click() {
    AudioControl::DPlaySound(CommonObjectScript::kClick);
}

// Outside the farm scene this does nothing, so the task, result and pause buttons can call it from
// any scene.
void closeFarmPanel() {
    if (!inScene("Farm")) return;
    if (auto screen = PlantControlScript::find()) screen->BG_Click();
}

}  // namespace

// Stores the name of the scene being opened, not of the one being left.
void CommonObjectScript::loadScene(const char* scene) {
    LoadingScene::ShowLoadingScene(scene, true);
    PanelHouseController::nameScreenPre = scene;
}

void CommonObjectScript::Farm_Click() {
    if (inScene("Farm")) return;
    click();
    loadScene("Farm");
}

// A tap inside the shop returns before anything changes, so it neither reloads the scene nor moves
// the tutorial index. isLeavedFarm is picked up by update() once the current scene is no longer
// the farm: it puts the HUD back at the origin and raises the farm's badge again if a warning is
// still due.
void CommonObjectScript::Shop_Click() {
    if (inScene("Store")) return;
    isLeavedFarm = true;
    click();
    if (VariableSystem::mission == kFirstMission) indexGuide += 1;
    loadScene("Store");
}

void CommonObjectScript::Factory_Click() {
    if (inScene("Factory")) return;
    click();
    isLeavedFarm = true;
    loadScene("Factory");
}

void CommonObjectScript::City_Click() {
    if (inScene("Town")) return;
    click();
    isLeavedFarm = true;
    loadScene("Town");
}

void CommonObjectScript::Task_Click() {
    click();
    if (auto checklist = DialogTask::instance()) checklist->Show();
    closeFarmPanel();
    if (isGuide && inScene("Farm")) tellFarmGuide();
}

void CommonObjectScript::Storage_Click() {
    click();
    if (auto panel = object().child("PanelStorage")) panel->setActive(true);
    // Only an opening counts for the tutorial: the storage closing counts next.
    const bool opened = !isOpenStorage;
    // Read just above before it is set here, so a second tap on an open storage gives opened =
    // false and is not reported twice. backKey and onApplicationResume use this flag to close the
    // storage before anything else.
    isOpenStorage = true;
    if (isGuide && opened) tellFarmGuide();
}

// Outside a tutorial, a nonzero typeReasearch opens the research scene and zero shows the result
// panel over the current one. During a tutorial the button answers only in the research mission at
// its result step and otherwise just clicks.
void CommonObjectScript::Result_Click() {
    click();
    closeFarmPanel();
    auto showResearch = [this] {
        if (!maketResearchResult) return;
        // The panel moves under the UI root first, because the position and scale set next are
        // relative to the parent.
        if (auto root = qm::Object::find("UI Root")) maketResearchResult->setParent(root);
        maketResearchResult->setLocalPosition(glm::vec3(0.0f));
        maketResearchResult->setLocalScale(glm::vec3(1.0f));
        maketResearchResult->setActive(true);
        if (auto motion = maketResearchResult->get<qm::Animator>()) motion->play("Visible");
    };
    if (!isGuide) {
        if (typeReasearch != 0) {
            LoadingScene::ShowLoadingScene("VilageResearch", true);
            return;
        }
        showResearch();
        return;
    }
    if (TownScenesController::isHelp && VariableSystem::mission == kResearchMission &&
        CreatAndControlPanelHelp::countClickHelpPanel == kResearchResultStep) {
        // The panel is shown before the step moves from 11 to 12, since setStep calls its
        // listeners at once and they then find the panel already up.
        showResearch();
        CreatAndControlPanelHelp::setStep(kResearchResultStep + 1);
    }
}

void CommonObjectScript::Pause_Click() {
    click();
    if (panelPause) panelPause->setActive(true);
    closeFarmPanel();
}

void CommonObjectScript::Diamond_Click() {
    click();
}

// The parameters come in another order than ButtonSlot, so each is paired with its slot by name.
// Slots past the end of buttonsCommon and empty handles are skipped: with six buttons, kTask (6)
// and kStorage (7) would be left out.
void CommonObjectScript::setActiveButton(bool farm, bool factory, bool shop, bool city, bool storage,
                                         bool task, bool pause, bool diamond) {
    const std::pair<int, bool> wanted[] = {{kFarm, farm},   {kFactory, factory}, {kShop, shop},
                                           {kCity, city},   {kStorage, storage}, {kTask, task},
                                           {kPause, pause}, {kDiamond, diamond}};
    for (const auto& [slot, usable] : wanted)
        if (slot < static_cast<int>(buttonsCommon.size()) && buttonsCommon[slot])
            buttonsCommon[slot]->setInteractable(usable);
}

void CommonObjectScript::closeStorage() {
    if (auto panel = object().child("PanelStorage"))
        if (auto storage = panel->get<StorageController>()) storage->Close_Click();
}

// Returns whether the popup was there. isOpennew alone does not tell, because ChangeDolar raises
// the same flag for the dollar exchange.
bool CommonObjectScript::pressNewItemsOk() {
    auto popup = object().child(kNewItemName);
    if (!popup) return false;
    if (auto items = popup->get<PanelNewItemScript>()) items->OK_Click();
    return true;
}

// One press does one thing: it closes the storage, else confirms the new goods, else opens the
// pause panel if nothing else holds the screen. The check after the key block needs no press and
// runs each frame, so a storage left open when the mission ends is closed too.
void CommonObjectScript::backKey() {
    if (qm::Input::backPressed()) {
        if (isGuide) return;
        if (isOpenStorage) {
            closeStorage();
        } else if (isOpennew && object().child(kNewItemName)) {
            pressNewItemsOk();
        } else if (!isViewPoppup && !inScene("VilageResearch") && !LotteryController::isSpinning &&
                   !isEndGame) {
            if (panelPause) panelPause->setActive(true);
        }
    }
    if (isEndGame && isOpenStorage) closeStorage();
}

// Unlike the back key, this closes the open panel and then still goes on to pause, so the player
// comes back to a halted game. The pause goes through Pause_Click, which also closes the farm's
// panel.
void CommonObjectScript::onApplicationResume() {
    if (duplicate_ || isGuide) return;
    if (isOpenStorage) {
        closeStorage();
    } else if (isOpennew) {
        pressNewItemsOk();
    }
    if (LotteryController::isSpinning || isEndGame || inScene("VilageResearch")) return;
    Pause_Click();
}

void CommonObjectScript::tellFarmGuide() {
    GuideFarmScript::hudAction();
}
