/*
 * Lets the current mission number choose both the two lines shown and whether OK pays. The number
 * is read again at the tap, so it must not change while the panel is open.
 */
#include "missions/ResultPanelController.h"

#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

namespace {

struct Lines {
    const char* asked;
    const char* score;
};

Lines linesOf(int mission) {
    switch (mission) {
        case 1:
            return {"Controll Guide.", "1000"};
        case 2:
            return {"Sell 10 Bread.", "4000"};
        default:
            return {"Miss Level", "0000"};
    }
}

bool paysTutorial(int mission) {
    return mission == 1 || mission == 2;
}

}  // namespace

void ResultPanelController::start() {
    const Lines lines = linesOf(VariableSystem::mission);
    if (label[0]) label[0]->setText(lines.asked);
    if (label[1]) label[1]->setText(lines.score);
}

void ResultPanelController::ButtonOkClick() {
    // The flag is set before anything is paid, so a second tap while the map is loading neither
    // pays nor loads again.
    if (done_) return;
    done_ = true;
    // Without a HUD object or its script the payment is skipped, but the map is loaded all the
    // same.
    if (paysTutorial(VariableSystem::mission))
        if (auto hud = qm::Object::find(CommonObjectScript::kTag))
            if (auto common = hud->get<CommonObjectScript>()) {
                common->AddDollar(kTutorialDollars);
                common->AddDiamond(kTutorialDiamonds);
            }
    LoadingScene::ShowLoadingScene("Mission", true);
}
