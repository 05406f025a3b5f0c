/*
 * Handles the choice of a house in the village. A tap records the house in PanelHouseController's
 * shared lists and swaps its picture for the selected one. During the tutorial the houses are
 * taken in order of their id, and update keeps the hand on the one whose turn it is.
 */
#include "town/OnClickHouse.h"

#include <algorithm>
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "frame/TutorialGate.h"
#include "missions/MissionData.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "town/CreatTownScenesController.h"
#include "town/FrameController.h"
#include "town/PanelFrameController.h"
#include "town/PanelHouseController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {
constexpr int kHelpMission = 50;
// House k is chosen at step k + 2 of the village tutorial.
constexpr int kFirstHouseStep = 2;
// House 4 is taken at step 6, which leaves step 7.
constexpr int kLastHelpHouse = 4;

bool has(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void OnClickHouse::OnClick() {
    // A chosen house is added to this list below, so tapping it again ends here.
    if (has(PanelHouseController::listDenyClick, iDHouse)) {
        isClick = false;
        return;
    }
    if (!isClick || helpRefuses()) return;
    // The next house's turn.
    if (TownScenesController::isHelp)
        CreatAndControlPanelHelp::setStep(CreatAndControlPanelHelp::countClickHelpPanel + 1);
    auto picture = object().get<qm::UiSprite>();
    if (!picture || !picture->sprite()) return;
    // The four lists grow together, so one index finds a house's id and both its pictures.
    PanelHouseController::listIDHouseSelected.push_back(iDHouse);
    PanelHouseController::listDenyClick.push_back(iDHouse);
    PanelHouseController::listSpriteNomal.push_back(picture->sprite());
    const std::string& path = picture->sprite()->path;
    // Keeps only the file name; in a path without a slash, npos + 1 wraps to 0 and the whole path
    // is used.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    tempTextture = qm::Runtime::sprite(kSelected + name);
    PanelHouseController::listSpriteSelect.push_back(tempTextture);
    picture->setSprite(tempTextture);
    TownPopups::play(TownPopups::kClick);
}

// House 3, for example, is accepted only at step 5 of mission 50. Ids above 4 are refused
// throughout the tutorial.
bool OnClickHouse::helpRefuses() const {
    if (!TownScenesController::isHelp) return false;
    return VariableSystem::mission != kHelpMission || iDHouse > kLastHelpHouse ||
           CreatAndControlPanelHelp::countClickHelpPanel != iDHouse + kFirstHouseStep;
}

void OnClickHouse::update() {
    const bool turn = TownScenesController::isHelp && !helpRefuses() && isClick;
    if (turn) {
        TutorialGate::point(objectHandle());
    } else if (object().child(FactoryTutorial::kHand)) {
        TutorialGate::unpoint(objectHandle());
    }
}
