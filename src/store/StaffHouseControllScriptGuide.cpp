// The staff house in the town tutorials: the first one (the store's first hire) and the one that trains a
// member. While the popup waits for Hire or Train a hand points at it and the popup cannot be closed.

#include "frame/CommonObjectScript.h"
#include "frame/TutorialGate.h"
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
}  // namespace

void StaffHouseControllScript::followTutorial() {
    if (!TownScenesController::isHelp) return;
    if (TutorialGate::at(kTrainMission, kTrainOpens)) TutorialGate::setStep(kTrainOpens + 1);
    if (TutorialGate::at(kHireMission, kHireOpens)) TutorialGate::setStep(kHireOpens + 1);
    if (!BtnInPopup) return;
    auto button = BtnInPopup->objectHandle();
    if (helpWaitsForButton())
        TutorialGate::point(button);
    else
        TutorialGate::unpoint(button);
}

bool StaffHouseControllScript::helpWaitsForButton() const {
    return TutorialGate::at(kHireMission, kHireOpens + 1) || TutorialGate::at(kTrainMission, kTrainOpens + 1);
}

bool StaffHouseControllScript::helpTakesButton() {
    if (!TownScenesController::isHelp) return true;
    if (!helpWaitsForButton()) return false;
    if (BtnInPopup) TutorialGate::unpoint(BtnInPopup->objectHandle());
    if (VariableSystem::mission == kHireMission) {
        // The first hire goes on in the store, where its tutorial resumes.
        TownScenesController::isHelp = false;
        if (auto common = TownPopups::hud()) common->Shop_Click();
    } else {
        TutorialGate::setStep(kTrainOpens + 2);
    }
    return true;
}

void StaffHouseControllScript::ButtonCloseClick() {
    if (helpWaitsForButton()) return;
    TownPopup::ButtonCloseClick();
}
