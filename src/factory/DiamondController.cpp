/*
 * Carries a finish-now payment from the diamond's appearance to its effect on the machine. start()
 * plays the sound and shows the cost; DestroyPre() applies the landing, and Destroy() calls it
 * first, so the payment takes effect even when only Destroy() runs.
 */
#include "factory/DiamondController.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Object.h"
#include "factory/ButtonPayController.h"
#include "factory/FactoryLabels.h"
#include "factory/FactoryTutorial.h"
#include "factory/MachineController.h"
#include "shell/AudioControl.h"

void DiamondController::start() {
    if (auto sound = qm::Object::find(AudioControl::tag))
        if (auto control = sound->get<AudioControl>()) control->PlaySound(kSound);
    FactoryLabels::request(object(), FactoryLabels::Font::New3, "ButtonBG2", 1, Tolvan::BitmapFont::kLeft,
                           "-1", 0.0f, 0.0f);
}

void DiamondController::DestroyPre() {
    // Both ending methods can run for one diamond, so this flag makes the landing count once.
    if (isLanded) return;
    isLanded = true;
    if (Diamond) Diamond->destroy();
    if (!machinePaid) return;
    // The head product of the paid machine completes at its next step; an emptied queue has nothing to
    // finish.
    if (!machinePaid->IDProductQueue.empty())
        machinePaid->timeCount = machinePaid->IDProductQueue.front()->productionTime;
    // Set for an emptied queue too, so the landing is still reported when there was no product to
    // complete.
    ButtonPayController::isEfect = true;
    if (FactoryTutorial::at(1, ButtonPayController::kTutorialStep))
        FactoryTutorial::setStep(ButtonPayController::kTutorialStep + 1);
}

void DiamondController::Destroy() {
    DestroyPre();
    object().destroy();
}
