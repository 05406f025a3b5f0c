/*
 * Asks for confirmation while the game stands still, then either loads the map or returns to the
 * pause menu. The time scale and isViewPoppup are shared by the whole game, so both ways out have
 * to restore them. closing_ lets only the first answer count and is reset at each opening.
 */
#include "frame/PanelComfirmExitController.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelPauseController.h"
#include "frame/PopupTriggers.h"
#include "missions/MissionControl.h"
#include "shell/AudioControl.h"
#include "shell/DataCache.h"
#include "shell/DialogMotion.h"
#include "shell/LoadingScene.h"
#include "ui/Label.h"

void PanelComfirmExitController::onEnable() {
    CommonObjectScript::isViewPoppup = true;
    closing_ = false;
    openedFrame_ = PopupTriggers::now();
    if (auto black = object().child("Black")) black->setActive(true);
    auto self = handleAs<PanelComfirmExitController>();
    // Time is stopped from the motion's callback, not here, and only if the panel still exists by
    // then.
    DialogMotion::open(object().child("Main"), [self] {
        if (self) self->StopTime();
    });
}

void PanelComfirmExitController::start() {
    if (auto manager = qm::Object::find("AudioControl")) audioControl = manager->get<AudioControl>();
    if (!FactoryScenesController::languageVardek) return;
    const TextTable& texts = *FactoryScenesController::languageVardek;
    // The order matches arrayLabel, and there must be a key for each label because the loop runs
    // over the labels.
    const char* keys[] = {"EXIT", "COMFIREXIT", "CANCEL", "AGREE"};
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (arrayLabel[i]) arrayLabel[i]->setText(texts[keys[i]]);
}

void PanelComfirmExitController::update() {
    if (!closing_ && PopupTriggers::closeNow(openedFrame_)) BtnCancel_Click();
}

void PanelComfirmExitController::onApplicationResume() {
    if (!closing_) BtnCancel_Click();
}

void PanelComfirmExitController::StopTime() {
    // An answer may come while the panel is still opening; without this test the late callback
    // would freeze the game after the answer had set the scale back to 1.
    if (!closing_) qm::Time::setScale(0.0f);
}

void PanelComfirmExitController::BtnOK_Click() {
    if (closing_) return;
    closing_ = true;
    MissionControl::ResetAllItem();
    AudioControl::DPlaySound(CommonObjectScript::kClick);
    DataCache::SaveAchievementCache(false);
    // The scale outlasts this panel, so it goes back to 1 before the map loads.
    qm::Time::setScale(1.0f);
    LoadingScene::ShowLoadingScene("Mission", true);
    CommonObjectScript::isViewPoppup = false;
    object().destroy();
}

void PanelComfirmExitController::BtnCancel_Click() {
    if (closing_) return;
    closing_ = true;
    AudioControl::DPlaySound(CommonObjectScript::kClick);
    qm::Time::setScale(1.0f);
    auto self = handleAs<PanelComfirmExitController>();
    DialogMotion::close(object().child("Main"), [self] {
        if (self) self->Invisible();
    });
}

void PanelComfirmExitController::Invisible() {
    if (auto black = object().child("Black")) black->setActive(false);
    object().setActive(false);
    CommonObjectScript::isViewPoppup = false;
    auto parent = object().parent();
    // The panel may have no parent, or one without a pause menu; then it just closes.
    auto menu = parent ? parent->get<PanelPauseController>() : qm::Handle<PanelPauseController>();
    if (menu && parent->activeInHierarchy()) {
        // The pause menu is itself a popup, so the flag cleared above is set again before the menu
        // shows.
        CommonObjectScript::isViewPoppup = true;
        menu->Visible();
    }
}
