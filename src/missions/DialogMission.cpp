/*
 * Opens the briefing of a mission, closes it, and starts the mission from it. ShowDialogMision
 * fills and animates the three panels; Start and closing both go through closePanels, whose
 * callback then leads to startMission or closed. The opened_ and closing_ flags decide whether
 * buttons act, while Show is set only once the right panel reports that it has opened. closed() is
 * where both ways out end, and it resets all three so that the briefing can open again.
 */
#include "missions/DialogMission.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "factory/FactoryScenesController.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "missions/DialogMissionLeft.h"
#include "missions/DialogMissionMid.h"
#include "missions/DialogMissionRight.h"
#include "missions/DialogShop.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "missions/data/TargetCommon.h"
#include "online/AnalyticsManager.h"
#include "online/DHS.h"
#include "online/GoogleAnalytics.h"
#include "shell/AudioControl.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::TargetCommon;

// Falls back to "Store" for unknown values, so a mission always has a scene to load.
std::string DialogMission::startSceneOf(std::int32_t startScene) {
    if (startScene == TargetCommon::kFarmScene) return "Farm";
    if (startScene == TargetCommon::kFactoryScene) return "Factory";
    return "Store";
}

void DialogMission::findParts() {
    if (found_) return;
    found_ = true;
    dialogLeft = object().child("DialogLeft");
    dialogMid = object().child("DialogMid");
    dialogRight = object().child("DialogRight");
}

void DialogMission::start() {
    findParts();
    // Shown at the map's load only to find its parts; a briefing opened in the same frame stays.
    if (!opened_) object().setActive(false);
}

void DialogMission::ShowDialog(CallBackShowDialog) {
    throw NotImplemented("DialogMission::ShowDialog");
}

void DialogMission::HideDialog(CallBackHideDialog) {
    throw NotImplemented("DialogMission::HideDialog");
}

void DialogMission::ShowDialogMision(std::int32_t mission) {
    if (Show || opened_) return;
    // startMission reads targetCommon without a check of its own; this refusal is what guarantees
    // that it is there.
    if (!MissionData::targetCommon) {
        qm::log::error("the briefing of mission {} stays shut: no mission is read", mission);
        return;
    }
    findParts();
    // Must be set before start() runs, or start() would switch the briefing off again.
    opened_ = true;
    closing_ = false;
    level = mission;
    // The ranking panel compares this with the mission it asked for and drops replies that belong
    // to another one.
    VariableSystem::mission = mission;
    auto left = dialogLeft->get<DialogMissionLeft>();
    // Clears the rows of the previous briefing before the panel becomes visible.
    left->Hide();
    object().setActive(true);
    if (auto black = object().child("BgBlack")) black->setActive(true);
    // The panel starts at nothing and grows after the delay, reaching full size 0.3 + 0.2 = 0.5
    // seconds after opening. The tween is unscaled, so a stopped game clock does not hold it up.
    dialogLeft->setLocalScale(glm::vec3(0.0f));
    qm::Tween::scale(dialogLeft, glm::vec3(1.0f), kRankOpenSeconds)
        .delay(kRankOpenDelay)
        .ease(qm::Ease::OutBack)
        .unscaled();
    auto self = handleAs<DialogMission>();
    dialogRight->get<DialogMissionRight>()->ShowDialog([self] {
        // If closing has begun before the right panel finishes opening, Show must stay false: set
        // after closed(), it would make ShowDialogMision refuse every later opening.
        if (self && self->opened_ && !self->closing_) self->Show = true;
    });
    left->SetData(mission);
    // The ranking is asked for only when a score server is set; as shipped none is, and nothing is sent.
    if (!DHS::hostName().empty()) left->getRank(true, mission);
    auto mid = dialogMid->get<DialogMissionMid>();
    mid->ShowDialog();
    mid->setData(mission);
}

// Setting closing_ first makes acting() false, which is what stops further taps. The left panel is
// gone after 0.1 seconds and the middle one after 0.2 + 0.2 = 0.4, so `done` hangs on the middle
// one.
void DialogMission::closePanels(std::function<void()> done) {
    closing_ = true;
    dialogLeft->get<DialogMissionLeft>()->Hide();
    dialogMid->get<DialogMissionMid>()->Hide();
    qm::Tween::scale(dialogMid, glm::vec3(0.0f), kTargetsCloseSeconds)
        .delay(kTargetsCloseDelay)
        .ease(qm::Ease::InBack)
        .unscaled()
        .onComplete(std::move(done));
    qm::Tween::scale(dialogLeft, glm::vec3(0.0f), kRankCloseSeconds).ease(qm::Ease::InBack).unscaled();
    dialogRight->get<DialogMissionRight>()->HideDialog();
}

void DialogMission::HideDialogMission() {
    if (!acting()) return;
    auto self = handleAs<DialogMission>();
    closePanels([self] {
        if (self) self->closed();
    });
}

void DialogMission::closed() {
    Show = false;
    opened_ = closing_ = false;
    if (auto black = object().child("BgBlack")) black->setActive(false);
    object().setActive(false);
}

void DialogMission::StartButton() {
    if (!acting()) return;
    if (AnalyticsManager::Instance)
        AnalyticsManager::Instance->LogEventWithPropertyInt("LevelStart", "LevelNumber", level);
    AudioControl::DPlaySound(kClick);
    auto self = handleAs<DialogMission>();
    closePanels([self] {
        if (self) self->startMission();
    });
    // Runs while the panels are still shrinking, so the state is already fresh when startMission
    // loads the scene.
    resetSceneState();
}

void DialogMission::resetSceneState() {
    // The scenes make their per-mission state afresh, the wheel's first spin costs again, and the tutorials
    // start from their first step.
    FactoryScenesController::isCreat = false;
    TownScenesController::isCreat = false;
    VilageResearchController::isCreate = false;
    LotteryController::countSpin = 1;
    CreatAndControlPanelHelp::setStep(0);
}

void DialogMission::startMission() {
    ++MissionControl::countShowDialogLogin;
    ++MissionControl::countShowRate;
    Show = false;
    // Hearts are checked only here, after the animation. With none left nothing is spent and no
    // scene loads; the map's heart button action runs instead. With 1 left, that one is spent and
    // the mission starts.
    if (VariableSystem::heart <= 0) {
        if (auto map = mapControl()) map->AddHeartButton();
    } else {
        AudioControl::AddHeart(-1);
        LoadingScene::ShowLoadingScene(startSceneOf(MissionData::targetCommon->startScene), true);
        AudioControl::StopMusic(MissionControl::kMapMusic);
        if (GoogleAnalytics::instance)
            GoogleAnalytics::instance->LogScreen("Play level " + std::to_string(level));
    }
    // Also reached without a heart, so the briefing can be opened again later.
    closed();
}

void DialogMission::ShopButton() {
    if (!acting()) return;
    auto shop = object().parent() ? object().parent()->child("DialogShop") : qm::Handle<qm::Object>();
    if (!shop) return;
    // Only hides the briefing: opened_ stays set, so onScreen() remains true and ShowDialogMision
    // does nothing while the shop is up.
    object().setActive(false);
    shop->setActive(true);
    shop->get<DialogShop>()->ShowDialog();
}

void DialogMission::LoginButton() {
    if (auto map = mapControl()) map->LoginButton(true);
}

// Looks among the parents first, then through the whole tree below the root. The handle may be
// empty, which the callers test.
qm::Handle<MissionControl> DialogMission::mapControl() const {
    if (auto found = object().getInParent<MissionControl>()) return found;
    auto root = object().root();
    return root ? root->getInChildren<MissionControl>(true) : qm::Handle<MissionControl>();
}
