/*
 * Runs the village's house panel: start() restores the pictures of chosen houses from the static
 * lists, and update() watches for leaving and puts one house's normal picture back when isUpdate
 * is raised. Both exits, BackButton and Close_Click, end in leave() and are refused during the
 * tutorial.
 */
#include "town/PanelHouseController.h"

#include <algorithm>
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "shell/LoadingScene.h"
#include "town/CreatTownScenesController.h"
#include "town/FrameController.h"
#include "town/OnClickHouse.h"
#include "town/PanelFrameController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

void PanelHouseController::start() {
    if (nameScreenPre.empty()) nameScreenPre = kTown;
    if (auto hud = TownPopups::hud()) hud->WarningInvisible(CommonObjectScript::Button::Result);
    count = 0;
    isUpdate = false;
    if (!VilageResearchController::isCreate) qm::Templates::instantiate(kWorkerTemplate);
    // The two lists pair by position, and the shorter one ends the loop.
    for (std::size_t at = 0; at < listIDHouseSelected.size() && at < listSpriteSelect.size(); ++at) {
        const auto house = static_cast<std::size_t>(listIDHouseSelected[at]);
        if (house < arrayHouse.size() && arrayHouse[house])
            arrayHouse[house]->setSprite(listSpriteSelect[at]);
    }
}

void PanelHouseController::update() {
    // Leaving is checked before the early return, so it works without a pending picture change.
    BackButton();
    if (!isUpdate) return;
    // The house comes from iDFirst but the picture from the list's front, so both must mean the
    // same house when isUpdate is raised.
    const auto house = static_cast<std::size_t>(iDFirst);
    if (house < arrayHouse.size() && arrayHouse[house] && !listSpriteNomal.empty())
        arrayHouse[house]->setSprite(listSpriteNomal.front());
    isUpdate = false;
}

void PanelHouseController::BackButton() {
    if (TownScenesController::isHelp) return;
    if (qm::Input::backPressed() || CommonObjectScript::isEndGame || CommonObjectScript::isViewComplete)
        leave();
}

void PanelHouseController::Close_Click() {
    TownPopups::play(TownPopups::kClick);
    if (!TownScenesController::isHelp) leave();
}

void PanelHouseController::leave() {
    // isEndGame or isViewComplete may hold over several frames; this keeps a running load from
    // being started again.
    if (qm::Scenes::loading()) return;
    CreatTownScenesController::isDenyContinue = false;
    LoadingScene::ShowLoadingScene(nameScreenPre.empty() ? kTown : nameScreenPre, true);
}
