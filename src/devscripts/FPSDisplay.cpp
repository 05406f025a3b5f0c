#include "devscripts/FPSDisplay.h"

#include <fmt/format.h>

#include "devscripts/DevOverlay.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "ui/Label.h"

void FPSDisplay::start() {
    const auto screen = glm::ivec2(qm::Camera::kScreenSize);
    line_ = DevOverlay::line("FPSDisplay", rect(screen.x, screen.y), fontSize(screen.y), kColor);
}

void FPSDisplay::update() {
    deltaTime += (qm::Time::unscaledDelta() - deltaTime) * kSmoothing;
    if (line_) line_->setText(text());
}

void FPSDisplay::onDestroy() {
    if (line_) line_->object().destroy();
}

std::string FPSDisplay::text() const {
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}
