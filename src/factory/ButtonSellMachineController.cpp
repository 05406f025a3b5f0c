/*
 * Splits a tap on the sell button into two halves. The press enlarges the button and looks up the
 * UI root; the release uses that handle to open the confirmation, then fires the collapse triggers
 * of the ring and the queue popup. While the tutorial runs, each half is ignored except at its own
 * step, and the press moves the step on.
 */
#include "factory/ButtonSellMachineController.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "factory/ButtonViewController.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "factory/MachineController.h"
#include "factory/ProductQueueController.h"

void ButtonSellMachineController::start() {
    if (!FactoryTutorial::at(kTutorialMission, kPressStep)) return;
    FactoryTutorial::show(objectHandle(), FactoryTutorial::kCircle, glm::vec3(kCircleScale));
    FactoryTutorial::show(objectHandle(), FactoryTutorial::kHand, {-1.0f, 1.0f, 1.0f});
}

void ButtonSellMachineController::ControlDownButton() {
    if (FactoryScenesController::isHelp) {
        if (!FactoryTutorial::at(kTutorialMission, kPressStep)) return;
        FactoryTutorial::hide(objectHandle(), FactoryTutorial::kCircle);
        FactoryTutorial::hide(objectHandle(), FactoryTutorial::kHand);
        FactoryTutorial::setStep(kPressStep + 1);
    }
    // The button is drawn mirrored.
    object().setLocalScale({-kPressedScale, kPressedScale, kPressedScale});
    UIRoot = qm::Object::find("UI Root");
}

void ButtonSellMachineController::ControlUpButton() {
    // The press has already moved the step from 2 to 3, so a tutorial release passes only at step
    // 3.
    if (FactoryScenesController::isHelp && !FactoryTutorial::at(kTutorialMission, kPressStep + 1)) return;
    object().setLocalScale({-kScale, kScale, kScale});
    const auto machine = MachineController::machineSelect;
    // Returning here also skips the triggers, so a broken machine's ring stays open.
    if (!machine || machine->isFail) return;
    if (UIRoot)
        if (auto dialog = UIRoot->child("PanelComfirm")) dialog->setActive(true);
    if (ButtonViewController::animator) ButtonViewController::animator->setTrigger("Collape");
    if (ProductQueueController::animator) ProductQueueController::animator->setTrigger("Collape");
}
