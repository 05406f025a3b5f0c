/*
 * Turns the selected machine's remaining time into words, one second counting as one game hour,
 * and writes them on a label below this object. The static formatter builds the text; the member
 * function also keeps the day and hour parts apart.
 */
#include "factory/TimeLeftMachineController.h"

#include "engine/Object.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "ui/Label.h"

std::string TimeLeftMachineController::hoursText(int hours) {
    // 30 splits into 30 % 24 = 6 hours and 30 / 24 = 1 day. A part that is zero adds no words, so
    // 48 names days only.
    const int hour = hours % kHoursADay;
    const int day = hours / kHoursADay;
    std::string hourPart;
    if (hour == 1)
        hourPart = "1 " + FactoryScenesController::text("HOUR");
    else if (hour > 1)
        hourPart = std::to_string(hour) + " " + FactoryScenesController::text("HOURS");
    std::string dayPart;
    if (day == 1)
        dayPart = "1 " + FactoryScenesController::text("DAY") + " ";
    else if (day > 1)
        dayPart = std::to_string(day) + " " + FactoryScenesController::text("DAYS") + " ";
    return dayPart + hourPart;
}

std::string TimeLeftMachineController::ChangeTimeToText(float timeLeftClone) {
    // The cast drops the fraction: 0.9 becomes 0 and takes the empty branch.
    const int whole = static_cast<int>(timeLeftClone);
    if (whole <= 0) {
        hourLeft = dayLeft = 0;
        textTimeProductHour.clear();
        textTimeProductDay.clear();
        return {};
    }
    hourLeft = whole % kHoursADay;
    dayLeft = whole / kHoursADay;
    std::string text = hoursText(whole);
    textTimeProductDay = hoursText(dayLeft * kHoursADay);
    textTimeProductHour = hoursText(hourLeft);
    return text;
}

void TimeLeftMachineController::update() {
    const auto machine = MachineController::machineSelect;
    // With no machine selected the label keeps its last text.
    if (!machine) return;
    timesLeft = machine->timeLeft;
    const std::string text = ChangeTimeToText(timesLeft);
    if (auto label = object().getInChildren<qm::Label>(true)) label->setText(text);
}
