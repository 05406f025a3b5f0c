/*
 * Projects a world point through the world camera to the screen, then places the overlay in one of
 * two ways: `update` uses the screen point directly as a local position, while `Display` maps it
 * back to world space through a camera that sees the overlay. Both look the cameras up on each
 * call and leave the position alone when one they need is missing.
 */
#include "devscripts/TestPositionOverMachine.h"

#include "engine/Camera.h"
#include "engine/Object.h"

qm::Camera* TestPositionOverMachine::mainCamera() {
    for (qm::Camera* camera : qm::Camera::all())
        if (!camera->sees(qm::Camera::kUiLayer) || camera->halfHeight() == qm::Camera::kWorldHalfHeight)
            return camera;
    return nullptr;
}

qm::Camera* TestPositionOverMachine::ownCamera() const {
    for (qm::Camera* camera : qm::Camera::all())
        if (camera->sees(object().layer())) return camera;
    return nullptr;
}

void TestPositionOverMachine::update() {
    qm::Camera* camera = mainCamera();
    if (!selectMachine || !camera) return;
    const glm::vec3 at = selectMachine->position();
    const glm::vec2 screen = qm::Camera::kScreenSize;
    const glm::vec2 point{at.x / screen.x * qm::Camera::kScreenSize.x, at.y / screen.y * kLayoutHeight};
    object().setLocalPosition(glm::vec3(camera->worldToScreen(glm::vec3(point, 0.0f)), 0.0f));
}

void TestPositionOverMachine::Display(float x, float y, float z) {
    qm::Camera* main = mainCamera();
    qm::Camera* own = ownCamera();
    // Activation comes before the camera check, so the object is shown even when it cannot be
    // placed.
    object().setActive(true);
    if (!main || !own) return;
    object().setPosition(own->screenToWorld(main->worldToScreen({x, y, z})));
}
