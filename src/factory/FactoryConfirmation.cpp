/*
 * Runs a confirmation dialog from opening to hiding. onEnable arms it, then the first accepted OK,
 * Cancel, closing trigger or application resume sets answered_ and leads to close(), so later
 * input does nothing until the next opening. A derived dialog supplies the action and, for a
 * tutorial, the step at which OK counts.
 */
#include "factory/FactoryConfirmation.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "frame/PopupTriggers.h"
#include "shell/AudioControl.h"

void FactoryConfirmation::click() {
    if (auto sound = qm::Object::find(AudioControl::tag))
        if (auto control = sound->get<AudioControl>()) control->PlaySound(CommonObjectScript::kClick);
}

void FactoryConfirmation::onEnable() {
    answered_ = false;
    openedFrame_ = PopupTriggers::now();
    CommonObjectScript::isViewPoppup = true;
    opened();
    if (auto animator = object().get<qm::Animator>()) animator->play(kVisible);
}

bool FactoryConfirmation::OKButton_Click() {
    if (answered_) return false;
    click();
    // Read once before the action, so the pointers are hidden by the state at the tap even if
    // ControlOKClick changes isHelp.
    const bool tutorial = FactoryScenesController::isHelp;
    // A refused tap leaves answered_ false, so OK can be tapped again at the right step.
    if (tutorial && !tutorialAccepts()) return false;
    answered_ = true;
    const bool acted = ControlOKClick();
    if (tutorial) {
        hidePointers();
        tutorialDone();
    }
    close();
    return acted;
}

void FactoryConfirmation::CancelButton_Click() {
    if (answered_) return;
    click();
    // In a tutorial Cancel only makes its sound; the dialog stays open.
    if (FactoryScenesController::isHelp) return;
    answered_ = true;
    close();
}

void FactoryConfirmation::close() {
    auto animator = object().get<qm::Animator>();
    // Without an Invisible state no animation could end in DestroyGameObj and isViewPoppup would
    // stay true, so hide at once.
    if (animator && animator->controller() && animator->controller()->find(kInvisible) >= 0)
        animator->play(kInvisible);
    else
        DestroyGameObj();
}

void FactoryConfirmation::showPointers() {
    FactoryTutorial::show(objectHandle(), FactoryTutorial::kCircle, glm::vec3(kCircleScale),
                          glm::vec3(kCircleAt, 0.0f));
    FactoryTutorial::show(objectHandle(), FactoryTutorial::kHand, glm::vec3(kHandScale),
                          glm::vec3(kHandAt, 0.0f));
    object().setLayer(qm::Camera::kUiLayer);
}

void FactoryConfirmation::hidePointers() {
    FactoryTutorial::hide(objectHandle(), FactoryTutorial::kCircle);
    FactoryTutorial::hide(objectHandle(), FactoryTutorial::kHand);
}

void FactoryConfirmation::DestroyGameObj() {
    object().setActive(false);
    CommonObjectScript::isViewPoppup = false;
}

void FactoryConfirmation::update() {
    if (answered_ || FactoryScenesController::isHelp) return;
    if (PopupTriggers::closeNow(openedFrame_)) {
        answered_ = true;
        close();
    }
}

void FactoryConfirmation::onApplicationResume() {
    // A dialog never opened also has answered_ false; without the activity test it could clear
    // isViewPoppup while hidden.
    if (answered_ || FactoryScenesController::isHelp || !object().activeInHierarchy()) return;
    answered_ = true;
    close();
}
