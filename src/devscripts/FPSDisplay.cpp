#include "devscripts/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/Time.h"

void FPSDisplay::update() {
    deltaTime += (qm::Time::unscaledDelta() - deltaTime) * kSmoothing;
}

std::string FPSDisplay::text() const {
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}
