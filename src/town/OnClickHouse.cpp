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
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "shell/LoadingScene.h"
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
bool has(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void OnClickHouse::OnClick() {
    if (has(PanelHouseController::listDenyClick, iDHouse)) {
        isClick = false;
        return;
    }
    if (!isClick || TownScenesController::isHelp) return;
    auto picture = object().get<qm::UiSprite>();
    if (!picture || !picture->sprite()) return;
    PanelHouseController::listIDHouseSelected.push_back(iDHouse);
    PanelHouseController::listDenyClick.push_back(iDHouse);
    PanelHouseController::listSpriteNomal.push_back(picture->sprite());
    const std::string& path = picture->sprite()->path;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    tempTextture = qm::Runtime::sprite(kSelected + name);
    PanelHouseController::listSpriteSelect.push_back(tempTextture);
    picture->setSprite(tempTextture);
    TownPopups::play(TownPopups::kClick);
}
