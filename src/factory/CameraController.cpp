/*
 * Moves the factory camera in one of two modes, chosen by the static isDrag: by the pointer's
 * movement since the last frame, or by a glide with limited speed to the viewpoint of IDPosition.
 * Other controllers switch the mode by writing these two statics, and start() resets both.
 */
#include "factory/CameraController.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "online/GoogleAnalytics.h"
#include "shell/VariableSystem.h"

namespace {

// Indexed by slot id, with the centre at 0 for unknown ids. The order therefore matters, and
// kSlots must not exceed the last index, 6.
constexpr glm::vec3 kTargets[] = {
    {0.0f, 0.0f, CameraController::kDepth},
    {-1.506616f, 1.224696f, CameraController::kDepth},
    {0.0f, 1.107448f, CameraController::kDepth},
    {1.832747f, 0.3527888f, CameraController::kDepth},
    {-1.724938f, 0.002208829f, CameraController::kDepth},
    {-1.760874f, 0.2090434f, CameraController::kDepth},
    {0.0f, -CameraController::kLimitY, CameraController::kDepth},  // low enough for a two-row queue panel
};

constexpr const char* kCameraName = "Main Camera";

}  // namespace

glm::vec3 CameraController::SetPositionCameraMove(int IDPositionTouch) {
    const bool known = IDPositionTouch >= 1 && IDPositionTouch <= FactoryScenesController::kSlots;
    targetPosition = kTargets[known ? IDPositionTouch : 0];
    return targetPosition;
}

// Jumps without a glide and leaves isDrag and IDPosition alone. Does nothing when the camera or
// its controller is not found.
void CameraController::showSlot(int slot) {
    auto camera = qm::Object::find(kCameraName);
    auto self = camera ? camera->get<CameraController>() : qm::Handle<CameraController>();
    if (self) camera->setPosition(self->SetPositionCameraMove(slot));
}

void CameraController::start() {
    commonObject = qm::Object::findWithTag(CommonObjectScript::kTag);
    if (commonObject) btn_ResultCommon = commonObject->child("Btn_Result");
    if (GoogleAnalytics::instance) GoogleAnalytics::instance->LogScreen(kScreenName);
    if (VariableSystem::mission == 1) object().setPosition(kFirstMissionStart);
    startPosition = stopPosition = qm::Input::pointer();
    // A negative x marks that no drag is in progress; DragCamera() puts this value into
    // startPosition on release.
    neoPosition = {-1.0f, -1.0f};
    // Statics outlive the scene, so without this reset a slot tapped on an earlier visit would
    // start a glide.
    IDPosition = 0;
    isDrag = true;
}

void CameraController::update() {
    // Stands before the early returns, so the result button appears even during a popup or the
    // tutorial.
    if (btn_ResultCommon && btn_ResultCommon->activeInHierarchy() && btn_Result) btn_Result->setActive(true);
    if (CommonObjectScript::isViewPoppup) return;
    if (FactoryScenesController::isHelp) return;
    if (isDrag)
        DragCamera();
    else
        MoveCamera();
}

// The first held frame after a release only records the pointer; moving at once would make the
// camera jump by the distance from the old position.
void CameraController::DragCamera() {
    if (qm::Input::pointerHeld()) {
        const glm::vec2 pointer = qm::Input::pointer();
        stopPosition = pointer;
        if (startPosition.x >= 0.0f) {
            // Screen y points down, world y up.
            step = glm::vec2(startPosition.x - pointer.x, pointer.y - startPosition.y) * kPixelToWorld;
            // Moving on from the last pointer keeps each step a one-frame difference. A pointer
            // going from x 100 to 80 gives a step of 20 * 0.01 = 0.2, so the camera goes right and
            // the floor follows the pointer left.
            startPosition = pointer;
            glm::vec3 at = object().position();
            at.x = std::clamp(at.x + step.x, -kLimitX, kLimitX);
            at.y = std::clamp(at.y + step.y, -kLimitY, kLimitY);
            object().setPosition(at);
        } else {
            startPosition = pointer;
        }
    } else if (startPosition.x >= 0.0f) {
        startPosition = neoPosition;
    }
}

void CameraController::MoveCamera() {
    const glm::vec3 target = SetPositionCameraMove(IDPosition);
    const glm::vec3 at = object().position();
    const glm::vec3 towards = target - at;
    const float distance = glm::length(towards);
    const float most = kGlideSpeed * qm::Time::delta();
    // A frame covers at most speed times frame time, 4 * 0.02 = 0.08 units at 20 ms. A target
    // within that reach is taken exactly, which prevents overshooting and avoids dividing by a
    // zero distance.
    object().setPosition(distance <= most ? target : at + towards / distance * most);
}
