#include "factory/ButtonSellMachineController.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "factory/ButtonViewController.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "factory/ProductQueueController.h"

void ButtonSellMachineController::ControlDownButton() {
    if (FactoryScenesController::isHelp) return;
    // The button is drawn mirrored.
    object().setLocalScale({-kPressedScale, kPressedScale, kPressedScale});
    UIRoot = qm::Object::find("UI Root");
}

void ButtonSellMachineController::ControlUpButton() {
    if (FactoryScenesController::isHelp) return;
    object().setLocalScale({-kScale, kScale, kScale});
    const auto machine = MachineController::machineSelect;
    if (!machine || machine->isFail) return;
    if (UIRoot)
        if (auto dialog = UIRoot->child("PanelComfirm")) dialog->setActive(true);
    if (ButtonViewController::animator) ButtonViewController::animator->setTrigger("Collape");
    if (ProductQueueController::animator) ProductQueueController::animator->setTrigger("Collape");
}
