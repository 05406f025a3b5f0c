/*
 * Moves the farm view by glides and drags. Each update first tracks the press, then lets a running
 * glide take the frame, and only without one turns pointer travel into a clamped shift of the
 * camera. The late update then places the HUD and audio object from the final camera position.
 * Glides and drags share the step field, which works because a drag is followed only once no glide
 * steps remain.
 */
#include "farm/CameracontrollerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "farm/PlantControlScript.h"
#include "frame/CommonObjectScript.h"
#include "ui/Panel.h"

glm::vec2 CameracontrollerScript::pointer() const {
    // Screen px with y up, as the view moves.
    const glm::vec2 at = qm::Input::pointer();
    return {at.x, qm::Camera::kScreenSize.y - at.y};
}

void CameracontrollerScript::start() {
    startPosition = stopPosition = pointer();
    // A negative x marks that no drag is being followed; real pointer positions replace it on the
    // first held frame.
    neoPosition = {-1.0f, -1.0f};
    startPosition = neoPosition;
    curStep = maxStep = 0;
    common = qm::Object::findWithTag(CommonObjectScript::kTag);
    if (common) common1 = common->get<CommonObjectScript>();
    audiocontroll = qm::Object::find("AudioControl");
    panelPlant = qm::Object::find(std::string("UI Root/") + PlantControlScript::kName);
    if (panelPlant) {
        panelClip = panelPlant->get<qm::Panel>();
        plant = panelPlant->get<PlantControlScript>();
    }
}

void CameracontrollerScript::Move(glm::vec2 target, int steps) {
    curStep = 0;
    // At least one step, which also keeps the divisions below from dividing by zero.
    maxStep = std::max(steps, 1);
    startPoint = glm::vec2(object().localPosition());
    stop = target;
    // From (0, 0) to (120, -60) in 20 steps this is (6, -3) a frame. The target is not clamped to
    // the drag limit.
    step = (stop - startPoint) / static_cast<float>(maxStep);
    pstart = panelPlant ? glm::vec2(panelPlant->localPosition()) : glm::vec2(0.0f);
    // The plant panel glides to its own origin over the same frames, wherever the camera goes.
    pstop = glm::vec2(0.0f);
    pstep = (pstop - pstart) / static_cast<float>(maxStep);
}

void CameracontrollerScript::watchPress() {
    // The drag mark is cleared only by the next press, so it can still be read after the release.
    if (qm::Input::pointerPressed()) {
        pressAt_ = qm::Input::pointer();
        dragged_ = false;
    } else if (qm::Input::pointerHeld() && glm::length(qm::Input::pointer() - pressAt_) > kTapSlop) {
        dragged_ = true;
    }
}

void CameracontrollerScript::update() {
    // Runs before every early return, so the tap or drag verdict stays current during loading,
    // glides and open popups.
    watchPress();
    if (qm::Scenes::loading()) {
        object().setLocalPosition(glm::vec3(0.0f));
        return;
    }
    if (CommonObjectScript::isEndGame) return;
    // A glide to a tapped cell's group also runs during a tutorial, so that its menu stays on screen; only
    // the player's own drags wait for the tutorial's end.
    if (curStep < maxStep) {
        ++curStep;
        object().setLocalPosition(object().localPosition() + glm::vec3(step, 0.0f));
        if (panelPlant) panelPlant->setLocalPosition(panelPlant->localPosition() + glm::vec3(pstep, 0.0f));
        // The clip offset moves against the panel by the same step, so the clipped window stays
        // put while the panel slides beneath it.
        if (panelClip) panelClip->setClipOffset(panelClip->clipOffset() - pstep);
        // Forgets the drag's last point, so a pointer still held when the glide ends starts afresh
        // and the view does not jump.
        startPosition = neoPosition;
        return;
    }
    if (CommonObjectScript::isGuide) return;
    const bool heldOff = PlantControlScript::breedSelected >= 0 || (common1 && common1->isOpenStorage) ||
                         (common1 && common1->isOpennew) || CommonObjectScript::isViewPoppup ||
                         qm::Time::scale() == 0.0f;
    if (heldOff) return;
    if (!qm::Input::pointerHeld()) {
        if (startPosition.x >= 0.0f) startPosition = neoPosition;
        return;
    }
    follow();
}

void CameracontrollerScript::follow() {
    stopPosition = pointer();
    // The first held frame only records where the drag begins.
    if (startPosition.x < 0.0f) {
        startPosition = stopPosition;
        return;
    }
    // Old minus new: the view moves against the pointer, so the farm appears to follow the finger.
    step = startPosition - stopPosition;
    // Updated even when the dead zone then drops the movement, so slow travel under 2 px a frame
    // is not saved up.
    startPosition = stopPosition;
    if (std::fabs(step.x) < kDeadZone && std::fabs(step.y) < kDeadZone) return;
    step *= kDragGain;
    glm::vec3 at = object().localPosition() + glm::vec3(step, 0.0f);
    // A 10 px pull moves the view 13 px, but never beyond 150 px from home on either axis.
    at.x = std::clamp(at.x, -kLimit, kLimit);
    at.y = std::clamp(at.y, -kLimit, kLimit);
    object().setLocalPosition(at);
}

void CameracontrollerScript::lateUpdate() {
    if (!common) return;
    // At the camera's limit of 150 px the HUD sits at 0.415 of its own units.
    const glm::vec3 hud = object().localPosition() * kHudPerCamera;
    common->setLocalPosition(glm::vec3(hud.x, hud.y, 0.0f));
    if (audiocontroll) audiocontroll->setLocalPosition(common->localPosition());
}
