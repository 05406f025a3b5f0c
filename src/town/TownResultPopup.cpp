/*
 * Takes a result from queue through show and Close_Click to hidden. shown_ tells a displayed popup
 * from a waiting one, and closing_ keeps a close from starting twice; both are cleared when a
 * displayed popup is hidden or sent back to the queue.
 */
#include "town/TownResultPopup.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "frame/CommonObjectScript.h"
#include "town/CreatTownScenesController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"

// Switches only the body child: the object itself stays active, so update can still destroy a
// waiting popup in the mission scene.
void TownResultPopup::setBodyActive(bool active) {
    if (auto body = object().child(kBody)) body->setActive(active);
}

void TownResultPopup::queue() {
    object().keepAcrossLoads();
    setBodyActive(false);
    shown_ = false;
    TownScenesController::queuePopup.push_back(object().handle());
}

void TownResultPopup::show() {
    shown_ = true;
    closing_ = false;
    setBodyActive(true);
    if (auto motion = object().get<qm::Animator>()) motion->play("Visible");
}

void TownResultPopup::Close_Click() {
    TownPopups::play(TownPopups::kClick);
    if (!shown_ || closing_) return;
    closing_ = true;
    if (auto motion = object().get<qm::Animator>()) motion->play(closingState());
}

void TownResultPopup::hidden() {
    shown_ = false;
    closing_ = false;
    setBodyActive(false);
    TownPopups::closed();
}

void TownResultPopup::update() {
    if (qm::Scenes::current() == kMissionScene) {
        object().destroy();
        return;
    }
    if (!shown_ || qm::Scenes::loading()) return;
    if (qm::Scenes::current() != CreatTownScenesController::kScene) {
        // Left the town while it was open: it waits for the next visit.
        setBodyActive(false);
        shown_ = false;
        closing_ = false;
        TownScenesController::queuePopup.push_front(object().handle());
        // No closing animation runs on this path, so the two flags that hidden would release
        // through closed are lowered here.
        CommonObjectScript::isViewPoppup = false;
        CreatTownScenesController::isDenyContinue = false;
        return;
    }
    if (TownPopups::closeAsked()) Close_Click();
}
