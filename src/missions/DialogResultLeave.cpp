// How the player leaves the result: OK for the map, or try again after a confirmation, which reopens the same
// mission's briefing on the map. Each acts once. The mission's world stays stopped on the way: the loading
// overlay starts the clock again once the map is built.
#include "missions/DialogResult.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "missions/MissionDialogs.h"
#include "shell/DialogCaption.h"
#include "shell/DialogConfirm.h"
#include "shell/DialogMotion.h"
#include "shell/LoadingScene.h"
#include "shell/TextTable.h"
#include "town/TownScenesController.h"

void DialogResult::OkButton() {
    if (!shown_ || leaving_) return;
    leaving_ = true;
    leaveForMap();
}

void DialogResult::leaveForMap() {
    CommonObjectScript::isViewPoppup = false;
    qm::log::info("------------------OK BUTTTON--------------------{}", star);
    auto self = handleAs<DialogResult>();
    DialogMotion::close(bgMain, [self] {
        if (!self) return;
        self->RemoveAllItem();
        for (auto part :
             {self->bgMain, self->bgBlack, self->star1, self->star2, self->star3, self->spriteBlack})
            part->setActive(false);
        LoadingScene::ShowLoadingScene("Mission", true);
        self->object().destroy();
    });
}

void DialogResult::TryAgainButton() {
    if (!shown_ || leaving_) return;
    leaving_ = true;
    CommonObjectScript::isViewPoppup = false;
    auto self = handleAs<DialogResult>();
    DialogMotion::close(bgMain, [self] {
        if (!self) return;
        self->RemoveAllItem();
        self->bgMain->setActive(false);
        self->bgBlack->setActive(false);
        self->askTryAgain();
    });
}

void DialogResult::askTryAgain() {
    const TextTable& texts = DialogCaption::table();
    auto made = qm::Templates::instantiate(DialogConfirm::kTemplate);
    // Under the sound manager the box is 1 px a unit, like the result itself; its template root is scaled for
    // a place of its own.
    if (made->parent() == object().parent()) made->setLocalScale(glm::vec3(1.0f));
    auto box = made->get<DialogConfirm>();
    auto self = handleAs<DialogResult>();
    box->ShowDialog(
        texts["Try_Again"], texts["try_again_detail"],
        [self] {
            FactoryScenesController::isCreat = false;
            TownScenesController::isCreat = false;
            MissionDialogs::restartTutorialStep();
            MissionControl::ShowTryAgain();
            if (self) self->object().destroy();
        },
        [self] {
            if (self) self->leaveForMap();
        });
}
