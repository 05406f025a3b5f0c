/*
 * Keeps the factory's floor slots in step with the mission. awake() makes the shared set-up object
 * if there is none yet, and start() then works out which slots are open from the mission data and
 * the player's unlocks. From then on each frame clears the lock mark from slots that hold a
 * machine and moves the unlock tutorial along. The static lists of FactoryScenesController are the
 * state shared with the rest of the factory.
 */
#include "factory/ButtonBackGroundController.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/ClickBackGround.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/data/FactoryDataMission.h"

using Assets::Scripts::Common::MissionData;

void ButtonBackGroundController::awake() {
    CreatFactoryScrenesController();
}

void ButtonBackGroundController::CreatFactoryScrenesController() {
    // With the set-up already made, the player's unlocks are kept. Otherwise the list is emptied
    // before the new set-up, even when the template is missing, so that UnlockCell() in start()
    // does not open slots from an earlier list.
    if (FactoryScenesController::isCreat) return;
    FactoryScenesController::listUnlockByPlayer.clear();
    if (!qm::Templates::has(FactoryScenesController::kTemplate)) return;
    auto setUp = qm::Templates::instantiate(FactoryScenesController::kTemplate);
    setUp->setPosition(object().position());
}

void ButtonBackGroundController::start() {
    UnlockCell();
}

// A slot is open when its cell is below the mission's starting count or in the player's list. With
// a count of 2 and a list holding 4, cells 0, 1 and 4 are open and 2, 3 and 5 locked. With no
// mission data the count is 0 and only the list opens slots.
void ButtonBackGroundController::UnlockCell() {
    cellUnLock = MissionData::factoryDataMission
                     ? MissionData::factoryDataMission->positionUnlock->positionUnLockBegin
                     : 0;
    const auto& unlocked = FactoryScenesController::listUnlockByPlayer;
    for (size_t cell = 0; cell < buttonBackGroundClick.size(); ++cell) {
        auto& slot = buttonBackGroundClick[cell];
        // An empty handle is skipped but still uses up its index, so the later cells keep their
        // numbers.
        if (!slot) continue;
        slot->isUnLock =
            static_cast<int>(cell) < cellUnLock ||
            std::find(unlocked.begin(), unlocked.end(), static_cast<int>(cell)) != unlocked.end();
        // Called after isUnLock is set, so that it sees the new state.
        slot->CreatLock();
    }
}

void ButtonBackGroundController::update() {
    // Every frame, not once: the set-up object places the mission's machines on its own first frame, which
    // may come after this one's.
    isUpdate = true;
    SetStatusLock();
    ControlViewHelp();
}

// Safe to repeat: once a slot's "Lock" child is gone the lookup finds nothing. Ids that map to no
// cell, or to an empty handle, are passed over.
void ButtonBackGroundController::SetStatusLock() {
    for (const int id : FactoryScenesController::IDCreatMachine) {
        const int cell = ClickBackGround::cellOf(id);
        if (cell < 0 || cell >= static_cast<int>(buttonBackGroundClick.size()) ||
            !buttonBackGroundClick[size_t(cell)])
            continue;
        if (auto mark = buttonBackGroundClick[static_cast<size_t>(cell)]->object().child("Lock"))
            mark->destroy();
    }
}

void ButtonBackGroundController::ControlViewHelp() {
    if (!FactoryTutorial::runs(kUnlockMission)) return;
    const int step = FactoryTutorial::step();
    if (step == 1) {
        FactoryTutorial::show(objectHandle(), FactoryTutorial::kCircle, glm::vec3(0.5f),
                              glm::vec3(kPointerAt, 0.0f));
        FactoryTutorial::show(objectHandle(), FactoryTutorial::kHand, glm::vec3(1.0f),
                              glm::vec3(kPointerAt, 0.0f));
        // The order matters: all slots are switched off first and the tutorial's one back on, as
        // the other way round would leave that one off too. The other slots then stay off through
        // the steps between, until step 5 switches them all on.
        DisableButton(false);
        EnableOneButton(kTutorialCell);
    } else if (step == 2) {
        FactoryTutorial::hide(objectHandle(), FactoryTutorial::kCircle);
        FactoryTutorial::hide(objectHandle(), FactoryTutorial::kHand);
    } else if (step == 5) {
        DisableButton(true);
        EndHelp();
    }
}

// The argument goes straight to the colliders: false turns the slots off, true turns them on
// again.
void ButtonBackGroundController::DisableButton(bool enabled) {
    for (auto& slot : buttonBackGroundClick)
        if (slot)
            if (auto collider = slot->object().get<qm::Collider>()) collider->setEnabled(enabled);
}

// Leaves the other slots as they are, so it isolates one slot only after DisableButton(false).
void ButtonBackGroundController::EnableOneButton(int cell) {
    if (cell < 0 || cell >= static_cast<int>(buttonBackGroundClick.size())) return;
    if (auto& slot = buttonBackGroundClick[static_cast<size_t>(cell)])
        if (auto collider = slot->object().get<qm::Collider>()) collider->setEnabled(true);
}

void ButtonBackGroundController::EndHelp() {
    FactoryTutorial::end();
}
