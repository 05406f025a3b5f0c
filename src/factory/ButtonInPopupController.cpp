/*
 * Tells a tap from a hold on a ring button and shows the pictures that go with a hold. A press
 * starts a timer, update() fires the hold once the limit is passed, and the release acts as a tap
 * only if it was not. The same button serves both rings, and slotRing() picks between machine and
 * product behaviour. During the first mission's tutorial releases take a separate path that
 * accepts only the action the current step asks for.
 */
#include "factory/ButtonInPopupController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/ButtonViewController.h"
#include "factory/FactoryPictures.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "factory/FullQueuController.h"
#include "factory/MachineController.h"
#include "factory/ViewInforMachineControler.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"

// Reads the shared click name afresh on each call; any name other than kMachineClick counts as the
// slot ring.
bool ButtonInPopupController::slotRing() const {
    return FactoryScenesController::nameClick != FactoryScenesController::kMachineClick;
}

// Climbs to the nearest ancestor with a ButtonViewController. The search starts at the parent, and
// the result is empty when there is none.
qm::Handle<qm::Object> ButtonInPopupController::ring() const {
    for (auto at = object().parent(); at; at = at->parent())
        if (at->get<ButtonViewController>()) return at;
    return {};
}

void ButtonInPopupController::start() {
    // Product buttons take the machine that is selected when the ring opens. In the slot ring the
    // handle is not set here, as there is no machine yet.
    if (!slotRing()) machineSelected = MachineController::machineSelect;
    restScale_ = object().localScale();
}

void ButtonInPopupController::onPointerDown() {
    // The press grows the button by a tenth of the size it rests at.
    object().setLocalScale(restScale_ * glm::vec3(kPressedScale, kPressedScale, 1.0f));
    // Lets CheckAllowCreatProduct() grey out the pressed button when materials run short.
    if (!slotRing()) buttonProductSelect = handleAs<ButtonInPopupController>();
    isClickButton = true;
    timeClick = 0.0f;
}

void ButtonInPopupController::update() {
    ControlViewHelp();
    if (!isClickButton) return;
    timeClick += qm::Time::delta();
    // The hold fires once, because the flag is cleared right after. timeClick is left over the
    // limit so the release knows it was a hold: with frames of 0.06 the timer reads 0.06, 0.12,
    // 0.18, the third frame fires, and onPointerUp() sees 0.18 and does not buy.
    if (timeClick > kHoldSeconds) {
        hold();
        isClickButton = false;
    }
}

// Only shows the pointers, again on each frame of the step; hold() and tutorialRelease() do the
// hiding.
void ButtonInPopupController::ControlViewHelp() {
    if (!FactoryTutorial::runs(1)) return;
    const int step = FactoryTutorial::step();
    if (step == kHoldMachineStep || step == kHoldProductStep)
        FactoryTutorial::show(objectHandle(), FactoryTutorial::kTapHand, glm::vec3(1.0f));
    if (step == kBuyStep || step == kQueueStep) {
        FactoryTutorial::show(objectHandle(), FactoryTutorial::kCircle, glm::vec3(kCircleScale));
        FactoryTutorial::show(objectHandle(), FactoryTutorial::kHand, glm::vec3(1.0f));
    }
}

void ButtonInPopupController::hold() {
    // The first mission's tutorial asks for one hold in each ring.
    const int wanted = slotRing() ? kHoldMachineStep : kHoldProductStep;
    // A tutorial hold takes two steps: step 4 becomes 5 here while the card is up, and the release
    // makes it 6, the buying step. In the product ring it goes from 11 to 12 to 13.
    if (FactoryTutorial::at(1, wanted)) {
        FactoryTutorial::hide(objectHandle(), FactoryTutorial::kTapHand);
        FactoryTutorial::setStep(wanted + 1);
    }
    if (slotRing()) return CreatInforMachine();
    const auto info = FactoryScenesController::product(IDbutton);
    if (!info || !machineSelected) return;
    // A machine below the product's level gets a note instead of the material frame; a level equal
    // to the required one is enough.
    if (machineSelected->levelMachine < info->levelMachineUnlock)
        CreatNote(machineSelected->objectHandle(), kNoteScale, kNoteAt,
                  FactoryScenesController::text("UNLOCKPRODUCT") + std::to_string(info->levelMachineUnlock));
    else
        CreatInforMaterialProduct(IDbutton);
}

void ButtonInPopupController::onPointerUp() {
    object().setLocalScale(restScale_);
    isClickButton = false;
    if (FactoryTutorial::runs(1)) {
        tutorialRelease();
    } else if (timeClick <= kHoldSeconds) {
        if (slotRing())
            CreatMachine();
        else
            CreatProduct();
    }
    // Reset only after the tap test and tutorialRelease() have read it.
    timeClick = 0.0f;
    // Runs after taps as well as holds; with no card or frame up there is nothing to destroy.
    if (slotRing())
        DestroyInfoMachine();
    else
        DestroyInforMaterialProduct();
}

void ButtonInPopupController::tutorialRelease() {
    const int step = FactoryTutorial::step();
    if (timeClick > kHoldSeconds) {
        // Moves on only if hold() has already advanced the step, so a long press at some other
        // step changes nothing.
        if (step == kHoldMachineStep + 1 || step == kHoldProductStep + 1) FactoryTutorial::setStep(step + 1);
        return;
    }
    // Taps at other steps are ignored. The step moves on only when the purchase or the queueing
    // returns true, so a refused one can be tried again. CreatProduct() comes last in its
    // condition because it acts as well as answers.
    if (slotRing() && step == kBuyStep) {
        if (CreatMachine()) FactoryTutorial::setStep(kBuyStep + 1);
    } else if (!slotRing() && step == kQueueStep && CreatProduct()) {
        // Only a product really queued goes on: the finish-now that follows needs it.
        FactoryTutorial::setStep(kQueueStep + 1);
        FactoryTutorial::hide(objectHandle(), FactoryTutorial::kCircle);
        FactoryTutorial::hide(objectHandle(), FactoryTutorial::kHand);
    }
}

void ButtonInPopupController::CreatInforMachine() {
    if (!qm::Templates::has(kCardTemplate)) return;
    auto holder = ring();
    auto card = qm::Templates::instantiate(kCardTemplate, holder ? holder : object().parent());
    // DestroyInfoMachine() finds the card by this name, so the two have to match.
    card->setName("MachineInfor");
    card->setLocalPosition(kCardAt);
    if (auto view = card->get<ViewInforMachineControler>()) {
        // The card counts types from 0 and the button from 1: button 3 shows entry 2.
        view->iDMachine = IDbutton - 1;
        view->levelMachine = levelMachine;
    }
}

void ButtonInPopupController::DestroyInfoMachine() {
    if (auto holder = ring())
        if (auto card = holder->child("MachineInfor")) card->destroy();
}

void ButtonInPopupController::CreatInforMaterialProduct(int productId) {
    const auto info = FactoryScenesController::product(productId);
    if (!info || !machineSelected) return;
    // One frame template for each number of kinds: three kinds give "Factory/Material/Material03".
    const std::string path = kFrameTemplate + std::to_string(info->kinds());
    if (!qm::Templates::has(path)) return;
    // Hidden only after the checks above, so an early return leaves "Sell" as it was.
    // DestroyInforMaterialProduct() brings it back.
    FindAndSetVisibleSell(false);
    auto frame = qm::Templates::instantiate(path, machineSelected->objectHandle());
    frame->setName("Material");
    // Keeps the template's own depth and replaces only x and y.
    frame->setLocalPosition({0.0f, kFrameRise, frame->localPosition().z});
}

void ButtonInPopupController::DestroyInforMaterialProduct() {
    if (machineSelected)
        if (auto frame = machineSelected->object().child("Material")) frame->destroy();
    // Before mission 4 the "Sell" button is not switched on here, since this runs after plain taps
    // too.
    if (VariableSystem::mission >= kSellFromMission) FindAndSetVisibleSell(true);
}

void ButtonInPopupController::FindAndSetVisibleSell(bool visible) {
    if (auto holder = ring())
        if (auto sell = holder->child("Sell")) sell->setActive(visible);
}

void ButtonInPopupController::CreatNote(qm::Handle<qm::Object> parent, glm::vec3 scale, glm::vec3 at,
                                        const std::string& text) {
    // One note at a time for each button: while `note` still refers to one, further calls do
    // nothing, so repeated taps do not stack notes.
    if (note || !qm::Templates::has(kNoteTemplate) || !parent) return;
    note = qm::Templates::instantiate(kNoteTemplate, parent);
    note->setLocalScale(scale);
    note->setLocalPosition(at);
    if (auto label = note->get<FullQueuController>()) label->text = text;
}

// Changes the picture alone. The button still answers taps, and the next one counts the stock
// again.
void ButtonInPopupController::greyOut() {
    if (auto picture = object().get<qm::SpriteRenderer>())
        picture->setSprite(FactoryPictures::product(IDbutton, true));
}
