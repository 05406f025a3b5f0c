/*
 * Writes the selected machine's name on the first label found below this object, or clears it
 * without a machine.
 */
#include "factory/NameMachineController.h"

#include "engine/Object.h"
#include "factory/MachineController.h"
#include "ui/Label.h"

void NameMachineController::start() {
    const auto machine = MachineController::machineSelect;
    if (auto label = object().getInChildren<qm::Label>(true))
        label->setText(machine ? machine->nameMachine : std::string());
}
