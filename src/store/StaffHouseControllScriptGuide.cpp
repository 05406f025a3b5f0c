// The staff house in the town tutorials: the first one (the store's first hire) and the one that trains a
// member. While the popup waits for Hire or Train a hand points at it and the popup cannot be closed.

#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "shell/VariableSystem.h"
#include "store/StaffHouseControllScript.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"

namespace {

constexpr int kHireMission = 2;
constexpr int kTrainMission = 26;
// The step the popup moves on as it opens, and the one at which it waits for the button.
constexpr int kHireOpens = 4;
constexpr int kTrainOpens = 3;
// The pointer's sizes on the popup, in px, and the hand's fingertip just under the button's middle.
constexpr float kCircle = 40.0f;
constexpr float kHand = 100.0f;
constexpr float kHandBelow = -10.0f;

int& step() {
    return CreatAndControlPanelHelp::countClickHelpPanel;
}

bool in(int mission) {
    return TownScenesController::isHelp && VariableSystem::mission == mission;
}

}  // namespace

void StaffHouseControllScript::update() {
    ControlHelp();
    TownPopup::update();
}

void StaffHouseControllScript::ControlHelp() {
    if (!TownScenesController::isHelp) return;
    if (in(kTrainMission) && step() == kTrainOpens) step() = kTrainOpens + 1;
    if (in(kHireMission) && step() == kHireOpens) step() = kHireOpens + 1;
    if (!BtnInPopup) return;
    auto button = BtnInPopup->objectHandle();
    if (helpWaitsForButton()) {
        FactoryTutorial::show(button, FactoryTutorial::kCircle, glm::vec3(kCircle));
        FactoryTutorial::show(button, FactoryTutorial::kHand, glm::vec3(kHand), {0.0f, kHandBelow, 0.0f});
    } else {
        FactoryTutorial::hide(button, FactoryTutorial::kCircle);
        FactoryTutorial::hide(button, FactoryTutorial::kHand);
    }
}

bool StaffHouseControllScript::helpWaitsForButton() const {
    return (in(kHireMission) && step() == kHireOpens + 1) || (in(kTrainMission) && step() == kTrainOpens + 1);
}

bool StaffHouseControllScript::helpTakesButton() {
    if (!TownScenesController::isHelp) return true;
    if (!helpWaitsForButton()) return false;
    if (BtnInPopup) {
        FactoryTutorial::hide(BtnInPopup->objectHandle(), FactoryTutorial::kCircle);
        FactoryTutorial::hide(BtnInPopup->objectHandle(), FactoryTutorial::kHand);
    }
    if (VariableSystem::mission == kHireMission) {
        // The first hire goes on in the store, where its tutorial resumes.
        TownScenesController::isHelp = false;
        if (auto common = TownPopups::hud()) common->Shop_Click();
    } else {
        step() = kTrainOpens + 2;
    }
    return true;
}

void StaffHouseControllScript::ButtonCloseClick() {
    if (helpWaitsForButton()) return;
    TownPopup::ButtonCloseClick();
}
