#include "town/CreatTownScenesController.h"

#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "town/TownPopups.h"
#include "town/TownResultPopup.h"
#include "town/TownScenesController.h"

void CreatTownScenesController::start() {
    isDenyContinue = false;
    CreatFactoryScrenesController();
    if (auto hud = TownPopups::hud()) hud->WarningInvisible(CommonObjectScript::Button::City);
}

void CreatTownScenesController::CreatFactoryScrenesController() {
    // A town loaded for an earlier mission (its HUD has gone) is loaded afresh, with the wheel's price back
    // at its first spin, even when the briefing did not say so.
    auto hud = qm::Object::find(TownPopups::kHud);
    if (TownScenesController::isCreat && hud && TownScenesController::missionHud != hud) {
        TownScenesController::isCreat = false;
        LotteryController::countSpin = 1;
    }
    if (TownScenesController::isCreat) return;
    loader_ = qm::Templates::instantiate(TownScenesController::kTemplate);
}

void CreatTownScenesController::update() {
    ControlHelp();
    showQueued();
}

namespace {

constexpr int kHelpMission = 11;
constexpr int kResultStep = 11;
constexpr float kHelpCircle = 35.0f;
// The button is at the screen's left edge: the hand reaches it from the right, where it is seen whole.
constexpr glm::vec3 kHelpHand{100.0f, 100.0f, 100.0f};

}  // namespace

void CreatTownScenesController::ControlHelp() {
    if (!TownScenesController::isHelp || VariableSystem::mission != kHelpMission) return;
    auto hud = TownPopups::hud();
    auto button = hud ? hud->object().child("Btn_Result") : qm::Handle<qm::Object>();
    const int step = CreatAndControlPanelHelp::countClickHelpPanel;
    if (step == kResultStep) {
        FactoryTutorial::show(button, FactoryTutorial::kCircle, glm::vec3(kHelpCircle));
        FactoryTutorial::show(button, FactoryTutorial::kHand, kHelpHand);
    } else if (step == kResultStep + 1) {
        FactoryTutorial::hide(button, FactoryTutorial::kCircle);
        FactoryTutorial::hide(button, FactoryTutorial::kHand);
        TownScenesController::isHelp = false;
        CreatAndControlPanelHelp::EndHelp();
    }
}

bool CreatTownScenesController::showQueued() {
    if (isDenyContinue || qm::Scenes::loading() || qm::Scenes::current() != kScene) return false;
    auto& queue = TownScenesController::queuePopup;
    while (!queue.empty() && !queue.front()) queue.pop_front();  // ended with its mission
    if (queue.empty()) return false;
    qm::Handle<qm::Object> popup = queue.front();
    queue.pop_front();
    popup->setActive(true);
    if (auto result = popup->get<TownResultPopup>()) result->show();
    CommonObjectScript::isViewPoppup = true;
    isDenyContinue = true;
    return true;
}
