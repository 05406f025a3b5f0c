/*
 * Carries a popup from opening to closing; closing_ is lowered only in onEnable, so repeated close
 * triggers count once.
 */
#include "town/TownPopup.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "town/TownPopups.h"

void TownPopup::onEnable() {
    CommonObjectScript::isViewPoppup = true;
    closing_ = false;
    // The listener keeps a handle and tests it, so a step change after the popup is gone does
    // nothing.
    auto self = handleAs<TownPopup>();
    CreatAndControlPanelHelp::listenStep(handle(), [self] {
        if (self) self->followTutorial();
    });
    followTutorial();
}

void TownPopup::onDisable() {
    CreatAndControlPanelHelp::unlistenStep(handle());
}

void TownPopup::update() {
    if (TownPopups::closeAsked()) ButtonCloseClick();
}

void TownPopup::ButtonCloseClick() {
    if (closing_) return;
    closing_ = true;
    TownPopups::play(TownPopups::kClick);
    // Without an animator there is no closing state to wait for, so the end is called directly.
    if (auto motion = object().get<qm::Animator>())
        motion->play(closingState());
    else
        Invisible();
}

void TownPopup::Invisible() {
    object().setActive(false);
    TownPopups::closed();
}
