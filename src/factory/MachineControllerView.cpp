// What a machine shows: its states and sounds, its visibility by scene, its taps, its popup, its broken icon
// and its repair.

#include <cmath>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/ButtonViewController.h"
#include "factory/CameraController.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "factory/MachineController.h"
#include "factory/ProductController.h"
#include "factory/ProductQueueController.h"
#include "factory/RePairController.h"
#include "frame/CommonObjectScript.h"
#include "frame/WarningTextView.h"

// Looked up at each call because the machine outlives the scenes; the handle is empty when no HUD
// is found, so callers test it.
qm::Handle<CommonObjectScript> MachineController::hud() const {
    auto found = qm::Object::findWithTag(CommonObjectScript::kTag);
    return found ? found->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
}

void MachineController::playState(const std::string& suffix) {
    // Level 2 with "_working" gives "may2_working". The level is compared as well, so an upgrade
    // changes the state even while the suffix stays the same.
    if (suffix != stateSuffix_ || levelMachine != stateLevel_) {
        stateSuffix_ = suffix;
        stateLevel_ = levelMachine;
        stateName_ = "may" + std::to_string(levelMachine) + suffix;
    }
    if (auto animator = object().get<qm::Animator>()) animator->play(stateName_);
}

// Acts on the change only: the HUD is asked once when the flag turns true, not on every frame of a
// long breakdown. Turning it false asks nothing of the HUD and only arms the next warning.
void MachineController::setWarnedOutside(bool warned) {
    if (warned == isWarnedOutside) return;
    isWarnedOutside = warned;
    if (!warned) return;
    if (auto common = hud()) common->WarningVisible(CommonObjectScript::Button::Factory);
}

void MachineController::SetStatusMachine() {
    const bool inFactory = qm::Scenes::current() == kFactory;
    if (isFail) {
        // hud() belongs to the condition because setWarnedOutside stores the flag before it looks
        // for the HUD. Passing true without a HUD would use up the warning with nobody shown it.
        setWarnedOutside(!inFactory && hud() && !isRePairting);
        playState("_i");
        timeCountWarning += qm::Time::delta();
        if (timeCountWarning >= timeCheckWarning) {
            WarningTextView::post(FactoryScenesController::text("MACHINEFAIL"), kBreakWarning);
            timeCountWarning = 0.0f;
        }
        // Broken comes before the queue: the machine shows "_i" and stays silent even with
        // products waiting.
        return;
    }
    setWarnedOutside(false);
    if (IDProductQueue.empty()) {
        playState("_idle");
        return;
    }
    playState("_working");
    if (!inFactory) return;
    // This clock runs only while the machine works in the factory. It restarts after each try,
    // whether or not RandomSound played.
    timeCountSound += qm::Time::delta();
    if (timeCountSound >= timeRandomSound) {
        RandomSound(kSoundChance, kRunSound);
        timeCountSound = 0.0f;
    }
}

void MachineController::SetStatusImageMachine() {
    // During a load the machine keeps its present visibility; the choice is made once the load is
    // over.
    if (qm::Scenes::loading()) return;
    const bool inFactory = qm::Scenes::current() == kFactory;
    if (inFactory)
        if (auto common = hud()) common->WarningInvisible(CommonObjectScript::Button::Factory);
    SetViewImageMachine(inFactory);
}

void MachineController::SetViewImageMachine(bool visible) {
    // update asks every frame, so the lists below are built only on a real change. Running the
    // hiding branch twice would clear hidden_ and then find no enabled renderer to remember.
    if (visible == shown_) return;
    shown_ = visible;
    // The pictures and the tap area go; the components (production, a running repair) go on.
    if (!visible) {
        hidden_.clear();
        // Only renderers that are on are remembered, so one that was already off stays off when
        // the machine comes back.
        for (auto& renderer : object().getAllInChildren<qm::Renderer>(true))
            if (renderer->enabled()) {
                renderer->setEnabled(false);
                hidden_.push_back(renderer);
            }
    } else {
        // A renderer may have been destroyed while the machine was hidden, hence the test of each
        // handle.
        for (auto& renderer : hidden_)
            if (renderer) renderer->setEnabled(true);
        hidden_.clear();
    }
    // Colliders are not remembered like the renderers: each one takes the new visibility.
    for (auto& collider : object().getAllInChildren<qm::Collider>(true)) collider->setEnabled(visible);
}

bool MachineController::helpReopens() const {
    // An object named "ProductQueue" means the popup is open, so there is nothing to reopen.
    if (!FactoryScenesController::isHelp || qm::Object::find("ProductQueue")) return false;
    const int step = FactoryTutorial::step();
    // For mission 1 this covers steps 11 to 18: step 10 is the first opening and has its own case
    // in the callers.
    return (FactoryTutorial::runs(1) && step > kFirstMissionMachineStep && step <= kLastPopupStep) ||
           FactoryTutorial::at(kSellMission, 2);
}

// Called every frame, which puts the pointers back if they were removed while the step still
// stands. At other steps it returns without removing them; releaseInTutorial does that on the tap.
void MachineController::ControlViewHelp() {
    if (!FactoryTutorial::at(kRepairMission, 1) && !FactoryTutorial::at(kSellMission, 1) &&
        !FactoryTutorial::at(1, kFirstMissionMachineStep) && !helpReopens())
        return;
    FactoryTutorial::show(objectHandle(), FactoryTutorial::kCircle, glm::vec3(1.0f),
                          {0.0f, kPointerRise, 0.0f});
    FactoryTutorial::show(objectHandle(), FactoryTutorial::kHand, glm::vec3(1.0f),
                          {0.0f, kPointerRise, 0.0f});
}

void MachineController::CreatIconFail() {
    if (!qm::Templates::has(kIconFailTemplate)) return;
    auto icon = qm::Templates::instantiate(kIconFailTemplate, objectHandle());
    icon->setName("IconFail");
    icon->setLocalPosition(kIconFailAt);
    for (auto& renderer : icon->getAllInChildren<qm::Renderer>(true)) {
        renderer->setSortingLayer(std::to_string(sortingLayerID));
        renderer->setOrder(1);
    }
    // A breakdown can happen outside the factory. The new icon is then switched off and added to
    // hidden_, so that SetViewImageMachine shows it together with the machine.
    if (!shown_)
        for (auto& renderer : icon->getAllInChildren<qm::Renderer>(true)) {
            renderer->setEnabled(false);
            hidden_.push_back(renderer);
        }
}

// Prepares what the release needs: the press position, the two template names and machineSelect. A
// broken machine stops after the position, because its tap leads to a repair and not to a popup.
void MachineController::onPointerDown() {
    if (qm::Scenes::current() != kFactory) return;
    posMouseClick = qm::Input::pointer();
    if (isFail) return;
    FactoryScenesController::nameClick = FactoryScenesController::kMachineClick;
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    // A type outside the lists counts as having no products, which avoids indexing past the end.
    const size_t count = idMachineType >= 0 && idMachineType < static_cast<int>(lists.size())
                             ? lists[static_cast<size_t>(idMachineType)].size()
                             : 0;
    ringTemplate = ButtonViewController::ringTemplate(kRingTemplate, count, idMachinePosition);
    queueTemplate = kQueueTemplate + std::to_string(levelMachine);
    machineSelect = handleAs<MachineController>();
    if (!FactoryScenesController::isHelp) DestroyPopupPre();
}

// Searches the whole scene, because the open popup may belong to another machine; DestroyPopup
// looks only among this machine's children.
void MachineController::DestroyPopupPre() {
    for (auto& count : qm::Object::findAllWithTag("Count")) count->destroy();
    for (const char* name : {"Cicle", "buttonView", "ProductQueue"})
        if (auto found = qm::Object::find(name)) found->destroy();
}

void MachineController::onPointerUp() {
    if (FactoryScenesController::isHelp) return releaseInTutorial();
    if (qm::Scenes::current() != kFactory) return;
    const glm::vec2 moved = glm::abs(posMouseUpdate - posMouseClick);
    // A drag needs more than 0.5 on both axes: a move of (4, 3) is one, while (4, 0) still counts
    // as a tap. The end point is the one read in the last update.
    if (moved.x > kDragPixels && moved.y > kDragPixels) {
        CameraController::isDrag = true;
        return;
    }
    CameraController::IDPosition = idMachinePosition;
    CameraController::isDrag = false;
    if (isFail) {
        // A tap during a running repair is ignored, so a second repair is not started on top of
        // the first.
        if (isRePairting) return;
        if (auto icon = object().child("IconFail")) icon->destroy();
        InvisibleInforMachine();
        CreatRePair();
        return;
    }
    openPopup();
}

void MachineController::releaseInTutorial() {
    // The four answers are taken before anything changes, since setStep and end alter the very
    // state they are read from.
    const bool repair = FactoryTutorial::at(kRepairMission, 1);
    const bool sell = FactoryTutorial::at(kSellMission, 1);
    const bool first = FactoryTutorial::at(1, kFirstMissionMachineStep);
    const bool reopen = helpReopens();
    if (!repair && !sell && !first && !reopen) return;
    DestroyObjecHelp(FactoryTutorial::kCircle);
    DestroyObjecHelp(FactoryTutorial::kHand);
    // The step is left alone here, so the tutorial goes on from where the popup was closed.
    if (reopen) return openPopup();
    if (repair) {
        if (auto icon = object().child("IconFail")) icon->destroy();
        CreatRePair();
        FactoryTutorial::end();
        return;
    }
    // Selling goes from step 1 to 2 and the first tutorial from 10 to 11. Both are then steps at
    // which helpReopens can bring a closed popup back.
    FactoryTutorial::setStep(sell ? 2 : kFirstMissionMachineStep + 1);
    if (sell) CameraController::showSlot(idMachinePosition);
    openPopup();
}

void MachineController::openPopup() {
    // The names come from onPointerDown and are empty before the first press that sets them. Both
    // are checked before anything is made, so a missing ring or queue does not leave the other one
    // standing alone.
    if (!qm::Templates::has(ringTemplate) || !qm::Templates::has(queueTemplate)) {
        qm::log::error("The machine popup needs {} and {}", ringTemplate, queueTemplate);
        return;
    }
    auto ring = qm::Templates::instantiate(ringTemplate, objectHandle());
    // The object names matter: "buttonView", "Cicle" and "ProductQueue" are how the popup is later
    // found, refreshed and destroyed.
    ring->setName("buttonView");
    ring->setLocalPosition(kRingAt);
    if (auto view = ring->get<ButtonViewController>()) view->idMachineTypeForReadProduct = idMachineType;
    auto circle = qm::Templates::instantiate(kCircleTemplate, objectHandle());
    circle->setName("Cicle");
    circle->setLocalPosition({0.0f, 0.0f, 0.0f});
    auto queue = qm::Templates::instantiate(queueTemplate, objectHandle());
    queue->setName("ProductQueue");
    // x and y are set here, while the depth stays that of the template.
    queue->setLocalPosition({0.0f, kQueueRise, queue->localPosition().z});
    const std::pair<const char*, std::pair<const char*, glm::vec3>> parts[] = {
        {"factoryText", {kTimeLeftTemplate, kTimeLeftAt}},
        {"nameMachine", {kNameTemplate, kNameAt}},
        {"ButtonPay", {kPayTemplate, glm::vec3(0.0f)}},
    };
    for (const auto& [name, made] : parts) {
        auto part = qm::Templates::instantiate(made.first, queue);
        part->setName(name);
        part->setLocalPosition(made.second);
    }
    if (auto controller = queue->get<ProductQueueController>()) controller->CreatProductInQueue();
}

// complete calls this after its pops, so an open popup is rebuilt without the finished product;
// with the popup closed there is nothing to do.
void MachineController::refreshQueuePopup() {
    auto queue = object().child("ProductQueue");
    if (!queue) return;
    if (auto controller = queue->get<ProductQueueController>()) controller->CreatProductInQueue();
}

// Only triggers the closing animations, through animators shared by all machines; it destroys
// nothing itself.
void MachineController::InvisibleInforMachine() {
    if (ButtonViewController::animator) ButtonViewController::animator->setTrigger("Collape");
    if (ProductQueueController::animator) ProductQueueController::animator->setTrigger("Collape");
}

void MachineController::CreatRePair() {
    // Set before either branch, so taps are refused and the outside warning is held back even when
    // there is no effect to show.
    isRePairting = true;
    if (!qm::Templates::has(kRepairTemplate)) {
        // No effect to show (a test, say): the repair still takes its time.
        auto holder = qm::Object::create("RePair", objectHandle());
        holder->add<RePairController>()->sortingLayerID = sortingLayerID;
        return;
    }
    auto effect = qm::Templates::instantiate(kRepairTemplate, objectHandle());
    effect->setLocalPosition({kRepairAt.x, kRepairAt.y, 0.0f});
    if (auto repair = effect->get<RePairController>()) repair->sortingLayerID = sortingLayerID;
}

void MachineController::CreatObjectHelp(const std::string& name) {
    // One pointer of each name at most. Unlike FactoryTutorial::show, this leaves the template's
    // scale as it is.
    if (object().child(name)) return;
    const std::string path = "Help/" + name;
    if (!qm::Templates::has(path)) return;
    auto pointer = qm::Templates::instantiate(path, objectHandle());
    pointer->setName(name);
    pointer->setLocalPosition({0.0f, 1.0f, pointer->localPosition().z});
}

void MachineController::DestroyObjecHelp(const std::string& name) {
    if (auto pointer = object().child(name)) pointer->destroy();
}

void MachineController::EndHelp() {
    FactoryTutorial::end();
}

void MachineController::DestroyPopup() {
    for (const char* name : {"buttonView", "Cicle", "ProductQueue"})
        if (auto found = object().child(name)) found->destroy();
}

void MachineController::conveyorProduct(int productId) {
    if (!qm::Templates::has(kProductTemplate)) return;
    // Made without a parent, so hiding the machine does not hide a product already on its way.
    auto made = qm::Templates::instantiate(kProductTemplate);
    const glm::vec3 at = object().position();
    // Starts half a unit to the left and above: a machine at (3, 1) sends it from (2.5, 1.5), at
    // the machine's own depth.
    made->setPosition({at.x + kProductStart.x, at.y + kProductStart.y, at.z});
    auto product = made->get<ProductController>();
    if (!product) return;
    product->IDProduct = productId;
    // Machine layers up to 6 give product layer 7; layer 7 and above give 10.
    product->sortingLayerID = sortingLayerID < kFrontLayerFrom ? kBackProductLayer : kFrontProductLayer;
    product->countPosition = idMachinePosition;
}
