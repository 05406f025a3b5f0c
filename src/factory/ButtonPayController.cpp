/*
 * Finishes the product at the front of a machine's queue for one diamond. update() shows the
 * button only while that machine has something queued, and a release calls pay(), which hands the
 * machine to a falling diamond or, without one, completes the product at once. isClick and isEfect
 * work as a pair: the first blocks new payments while a diamond is on its way, and the second
 * tells update() that the block can be lifted.
 */
#include "factory/ButtonPayController.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/DiamondController.h"
#include "factory/FactoryLabels.h"
#include "factory/FactoryTutorial.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"

void ButtonPayController::start() {
    object().setTag(kTag);
    // Taken once, so a later change of the selected machine does not redirect this button.
    machineSelected = MachineController::machineSelect;
    FactoryLabels::request(object(), FactoryLabels::Font::New3, "ButtonBG2", 1, Tolvan::BitmapFont::kCentre,
                           "1", 0.0f, 0.0f);
}

void ButtonPayController::update() {
    // pay() leaves isClick true and isEfect false. When isEfect turns true, both are cleared and
    // the button accepts another payment.
    if (isClick && isEfect) {
        isClick = false;
        isEfect = false;
    }
    if (FactoryTutorial::at(1, kTutorialStep)) {
        FactoryTutorial::show(iconButon, FactoryTutorial::kCircle, glm::vec3(kCircleScale));
        FactoryTutorial::show(iconButon, FactoryTutorial::kHand, glm::vec3(1.0f));
    } else if (iconButon && iconButon->child(FactoryTutorial::kHand)) {
        // The test for the hand means the pointers are removed once, on leaving the tutorial step,
        // and not on each frame.
        FactoryTutorial::hide(iconButon, FactoryTutorial::kCircle);
        FactoryTutorial::hide(iconButon, FactoryTutorial::kHand);
    }
    if (!machineSelected) return;
    const bool shown = !machineSelected->IDProductQueue.empty();
    if (objectController) objectController->setActive(shown);
    // Only colliders on this very object are switched; those of its children keep their state.
    for (auto& collider : object().getAllInChildren<qm::Collider>(true))
        if (collider->objectHandle() == objectHandle()) collider->setEnabled(shown);
}

void ButtonPayController::onPointerDown() {
    if (auto sound = qm::Object::find(AudioControl::tag))
        if (auto control = sound->get<AudioControl>()) control->PlaySound("Click 1");
    // While a payment is under way the press gives no visual answer, as pay() would refuse it.
    if (!isClick && iconButon) iconButon->setLocalScale({kPressedScale, kPressedScale, 1.0f});
}

void ButtonPayController::onPointerUp() {
    pay();
}

// True means a payment went through or its diamond is on the way; false means nothing was taken.
bool ButtonPayController::pay() {
    // The first tutorial's finish-now is a gift, so that a player with no diamonds is not stuck there.
    const bool gift = FactoryTutorial::at(1, kTutorialStep);
    // isClick stops a second tap from paying again for the same falling diamond. The gift skips
    // only the balance test; a machine is still needed.
    if (isClick || (!gift && VariableSystem::diamond <= 0) || !machineSelected) return false;
    // Also guards the front() call further down, which needs a queue that is not empty.
    if (machineSelected->IDProductQueue.empty()) return false;
    auto hud = qm::Object::findWithTag(CommonObjectScript::kTag);
    auto common = hud ? hud->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
    if (!common) return false;
    if (iconButon) iconButon->setLocalScale({1.0f, 1.0f, 1.0f});
    // The diamond falls first and is paid for once it is there, so a failure on the way takes nothing.
    const glm::vec3 at = machineSelected->object().position();
    if (qm::Templates::has(kDiamondTemplate)) {
        auto diamond = qm::Templates::instantiate(kDiamondTemplate);
        diamond->setPosition({at.x + kDiamondAt.x, at.y + kDiamondAt.y, at.z});
        if (auto fall = diamond->get<DiamondController>()) {
            isClick = true;
            isEfect = false;
            // Charged only once the picture is known to have a controller that can carry the
            // payment.
            if (!gift) common->AddDiamond(-1);
            fall->machinePaid = machineSelected;
            return true;
        }
        // A picture without a controller could not deliver the payment, so it is removed and the
        // direct way below is used.
        diamond->destroy();
    }
    // Reached only when no diamond fell, so the charge above has not been made and one payment
    // costs one diamond. Setting timeCount to the front product's productionTime then stands for
    // the full wait: with a time of 30 it jumps to 30.
    if (!gift) common->AddDiamond(-1);
    // No falling picture to wait for: the payment lands at once.
    machineSelected->timeCount = machineSelected->IDProductQueue.front()->productionTime;
    isClick = false;
    return true;
}
