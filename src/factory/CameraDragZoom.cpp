/*
 * Pans by the pointer's offset from the point where the press began, not by its movement since the
 * last frame, so a pointer held still away from that point keeps the camera moving.
 */
#include "factory/CameraDragZoom.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"

void CameraDragZoom::update() {
    if (qm::Input::pointerPressed()) {
        mouseOrigin = glm::vec3(qm::Input::pointer(), 0.0f);
        isPanning = true;
    }
    if (!qm::Input::pointerHeld()) isPanning = isRotating = false;
    if (!isPanning) return;
    glm::vec3 at = object().localPosition();
    if (at.x < -kLimitX || at.x > kLimitX || at.y < -kLimitY || at.y > kLimitY)
        at = {std::clamp(at.x, -kLimitX, kLimitX), std::clamp(at.y, -kLimitY, kLimitY), 0.0f};
    // The pointer's offset in viewport units (screen y points down, world y up).
    const glm::vec2 offset = (qm::Input::pointer() - glm::vec2(mouseOrigin)) / qm::Camera::kScreenSize;
    // The negative panSpeed moves the camera against the pointer: a tenth of the screen to the
    // right gives -0.1 in x per frame.
    at += glm::vec3(offset.x, -offset.y, 0.0f) * panSpeed;
    object().setLocalPosition(at);
}
