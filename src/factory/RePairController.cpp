/*
 * Runs a repair countdown on an object placed under its machine. Starting it zeroes the clock and
 * withdraws the factory button's warning; each update then adds frame time until the limit, clears
 * the machine's failure flags and removes the object itself.
 */
#include "factory/RePairController.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "frame/WarningTextView.h"

void RePairController::start() {
    for (auto& renderer : object().getAllInChildren<qm::Renderer>(true))
        renderer->setSortingLayer(std::to_string(sortingLayerID + 1));
    timeRePair = kSeconds;
    countTimerePair = 0.0f;
    commonObject = qm::Object::findWithTag(CommonObjectScript::kTag);
    if (commonObject)
        if (auto common = commonObject->get<CommonObjectScript>())
            common->WarningInvisible(CommonObjectScript::Button::Factory);
}

void RePairController::update() {
    if (countTimerePair < timeRePair) countTimerePair += qm::Time::delta();
    // The frame that reaches the limit falls through to the finish at once.
    if (countTimerePair < timeRePair) return;
    if (auto parent = object().parent())
        if (auto machine = parent->get<MachineController>()) {
            machine->isFail = false;
            machine->isRePairting = false;
        }
    // Stands outside the machine check, so the warning goes and the effect ends even if the parent
    // carries no MachineController.
    WarningTextView::remove(MachineController::kBreakWarning);
    object().destroy();
}

void RePairController::FindAnDestroyChild(const std::string& name) {
    if (!MachineController::machineSelect) return;
    if (auto parent = object().parent())
        if (auto child = parent->child(name)) child->destroy();
}
