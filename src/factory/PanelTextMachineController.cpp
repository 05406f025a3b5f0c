/*
 * Places itself over the selected machine once, in start, and then refreshes the remaining time
 * from the current selection on each update.
 */
#include "factory/PanelTextMachineController.h"

#include "engine/Object.h"
#include "factory/MachineController.h"
#include "factory/TimeLeftMachineController.h"
#include "ui/Label.h"

namespace {

constexpr int kHoursADay = 24;
constexpr int kSecondsADay = 30;

}  // namespace

void PanelTextMachineController::start() {
    const auto machine = MachineController::machineSelect;
    if (!machine) return;
    if (nameMachine) nameMachine->setText(machine->nameMachine);
    // One world unit above the machine, then scaled to UI units: a y of 2.6 becomes 1.0.
    const glm::vec3 at = machine->object().position();
    object().setPosition({at.x / kWorldToUi, (at.y + 1.0f) / kWorldToUi, 0.0f});
}

void PanelTextMachineController::update() {
    const auto machine = MachineController::machineSelect;
    if (!machine) return;
    timesLeft = machine->timeLeft;
    // 45 seconds give 36 hours, kept as dayLeft 1 and hourLeft 12.
    const int hours = static_cast<int>(timesLeft * kHoursADay / kSecondsADay);
    hourLeft = hours % kHoursADay;
    dayLeft = hours / kHoursADay;
    if (timeProduct) timeProduct->setText(TimeLeftMachineController::hoursText(hours));
}
