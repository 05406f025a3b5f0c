/*
 * Smooths the unscaled frame time and formats it as milliseconds and frames per second.
 */
#include "devscripts/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/Object.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "ui/Label.h"

void FPSDisplay::start() {
    if (!qm::Settings::isOn("developerKeys")) object().setActive(false);
}

void FPSDisplay::update() {
    // Each frame moves the value a tenth of the way: from 20 ms, a 30 ms frame gives 21 ms.
    deltaTime += (qm::Time::unscaledDelta() - deltaTime) * kSmoothing;
    if (line) line->setText(text());
}

std::string FPSDisplay::text() const {
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}
