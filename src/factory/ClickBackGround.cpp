/*
 * Turns a press and a release on a floor slot into opening the machine ring, moving the camera or
 * handling a locked slot. The press clears open popups and records in isCreatMachine whether the
 * slot is free; the release acts on that flag and sets the camera mode through CameraController's
 * statics. While the tutorial runs, only certain steps let a tap through, and the press on the
 * tutorial's slot must move the step before its release counts.
 */
#include "factory/ClickBackGround.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/ButtonViewController.h"
#include "factory/CameraController.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "factory/FullQueuController.h"
#include "factory/MachineController.h"
#include "factory/PanelComfirmUnlockController.h"
#include "factory/ProductQueueController.h"
#include "missions/MissionData.h"
#include "missions/data/FactoryDataMission.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;

void ClickBackGround::update() {
    // Runs before the tutorial check, because the release compares this position with the pressed
    // one in every mission.
    posMouseUpdate = qm::Input::pointer();
    if (!FactoryTutorial::runs(1)) return;
    // The first mission shows the locked slots, then the open ones, then the slot to buy on.
    const int step = FactoryTutorial::step();
    if (step == 0 && !isUnLock) CreatObjectHelp(FactoryTutorial::kCircle, kCircleScale);
    if (step == 1) {
        if (isUnLock)
            CreatObjectHelp(FactoryTutorial::kCircle, kCircleScale);
        else
            DestroyObjecHelp(FactoryTutorial::kCircle);
    }
    // At step 3 the tutorial's slot gains the hand, while the other open slots lose the circle
    // they got at step 1.
    if (step == 3 && isUnLock) {
        if (buttonBGID == kTutorialSlot)
            CreatObjectHelp(FactoryTutorial::kHand, 1.0f);
        else
            DestroyObjecHelp(FactoryTutorial::kCircle);
    }
}

void ClickBackGround::onPointerDown() {
    if (FactoryScenesController::isHelp) {
        if (!FactoryTutorial::at(1, 3) || buttonBGID != kTutorialSlot) return;
        ControllMouseDown();
        // Moves the step from 3 to 4, which is the step onPointerUp() expects for the same tap.
        FactoryTutorial::setStep(4);
        return;
    }
    ControllMouseDown();
}

void ClickBackGround::ControllMouseDown() {
    posMouseClick = qm::Input::pointer();
    // Pressing a locked slot only stores the pointer position, so open popups stay until the
    // release deals with them.
    if (!isUnLock) return;
    for (const char* name : {"Cicle", "buttonView"})
        if (auto found = qm::Object::find(name)) found->destroy();
    // The queue popup is a child of the selected machine, so it is looked up there and not across
    // the scene.
    if (MachineController::machineSelect)
        if (auto queue = MachineController::machineSelect->object().child("ProductQueue")) queue->destroy();
    const auto& taken = FactoryScenesController::IDCreatMachine;
    // A slot is free when its id is not listed among those that already carry a machine.
    isCreatMachine = std::find(taken.begin(), taken.end(), buttonBGID) == taken.end();
}

void ClickBackGround::onPointerUp() {
    if (FactoryScenesController::isHelp) {
        if (FactoryTutorial::at(1, 4) && isUnLock && buttonBGID == kTutorialSlot) {
            if (isCreatMachine) LoadBtView();
            DestroyObjecHelp(FactoryTutorial::kCircle);
            DestroyObjecHelp(FactoryTutorial::kHand);
            // A further press is refused at step 4, so with the flag cleared another release
            // cannot open a second ring.
            isCreatMachine = false;
        } else if (FactoryTutorial::at(kUnlockFromMission, 1) && !isUnLock) {
            // The step moves first, so that the confirmation opens with its pointers on OK.
            FactoryTutorial::setStep(2);
            ControllMouseUpLock();
        }
        return;
    }
    if (isUnLock)
        ControllMouseUp();
    else
        ControllMouseUpLock();
}

void ClickBackGround::ControllMouseUp() {
    const glm::vec2 moved = glm::abs(posMouseUpdate - posMouseClick);
    // Both axes must pass half a pixel to make a drag: a move of (3, 2) is a drag, a move of (3,
    // 0) still counts as a tap.
    if (moved.x > kDragPixels && moved.y > kDragPixels) {
        CameraController::isDrag = true;
        return;
    }
    if (isCreatMachine) LoadBtView();
    isCreatMachine = false;
    // Reached for free and taken slots alike, so the camera glides to the slot whether or not a
    // ring opened.
    CameraController::IDPosition = buttonBGID;
    CameraController::isDrag = false;
}

void ClickBackGround::ControllMouseUpLock() {
    if (VariableSystem::mission >= kUnlockFromMission) {
        if (ButtonViewController::animator) ButtonViewController::animator->setTrigger("Collape");
        if (ProductQueueController::animator) ProductQueueController::animator->setTrigger("Collape");
        if (auto panel = qm::Object::find("UI Root"))
            if (auto dialog = panel->child("PanelComfirmUnlock")) {
                // The dialog receives this slot before it is activated, so the handle is in place
                // by the time it opens.
                if (auto controller = dialog->get<PanelComfirmUnlockController>())
                    controller->tempClick = handleAs<ClickBackGround>();
                dialog->setActive(true);
            }
        return;
    }
    CreatNote();
}

void ClickBackGround::CreatNote() {
    // While the handle still holds a note, further taps add no second one on top.
    if (note || !qm::Templates::has(kNoteTemplate)) return;
    note = qm::Templates::instantiate(kNoteTemplate, objectHandle());
    note->setLocalPosition({0.0f, 0.0f, 0.0f});
    note->setLocalScale({kNoteScale, kNoteScale, kNoteScale});
    if (auto label = note->get<FullQueuController>()) label->text = FactoryScenesController::text("LOCKED");
}

// The slot id and the kind of click go into shared state before the ring is created, because
// ButtonViewController::awake() reads nameClick to decide what the ring shows.
void ClickBackGround::LoadBtView() {
    FactoryScenesController::IDBackGroundButton = buttonBGID;
    const size_t types =
        MissionData::factoryDataMission ? MissionData::factoryDataMission->machinedatas.size() : 0;
    // The button count is part of the template's name: four machine types give a name ending in
    // "BTView4High" at slot 4 and in "BTView4" at slot 5.
    ringTemplate = ButtonViewController::ringTemplate(kRingTemplate, types, buttonBGID);
    FactoryScenesController::nameClick = FactoryScenesController::kSlotClick;
    // Leaves before the circle is made, so a missing ring template does not leave a highlight
    // without a ring.
    if (!qm::Templates::has(ringTemplate)) return;
    auto circle = qm::Templates::instantiate(kCircleTemplate, objectHandle());
    circle->setName("Cicle");
    circle->setLocalPosition({0.0f, 0.0f, circle->localPosition().z});
    auto ring = qm::Templates::instantiate(ringTemplate, objectHandle());
    // ControllMouseDown() and ButtonViewController::CollapThisObject() find the circle and the
    // ring by these names, so they have to change together.
    ring->setName("buttonView");
    // Centres the ring on the slot but keeps the template's own depth.
    ring->setLocalPosition({0.0f, 0.0f, ring->localPosition().z});
}

void ClickBackGround::CreatLock() {
    if (auto old = object().child("Lock")) old->destroy();
    const char* path = isUnLock ? kUnLockTemplate : kLockTemplate;
    if (!qm::Templates::has(path)) return;
    auto mark = qm::Templates::instantiate(path, objectHandle());
    // Both marks get the same name, so the next call finds and replaces whichever one is there.
    mark->setName("Lock");
    mark->setLocalPosition({0.0f, 0.0f, mark->localPosition().z});
}

void ClickBackGround::CreatObjectHelp(const std::string& name, float scale) {
    FactoryTutorial::show(objectHandle(), name, glm::vec3(scale));
}

void ClickBackGround::DestroyObjecHelp(const std::string& name) {
    FactoryTutorial::hide(objectHandle(), name);
}
