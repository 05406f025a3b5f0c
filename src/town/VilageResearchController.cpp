/*
 * Works through the houses chosen for research, a frame at a time, and hands its results to the
 * panels through their static lists. The head of listIDHouseSelected is the house being talked to;
 * when its time is up, a product and the house are appended to the finished lists and the head is
 * dropped. The isUpdate flags are raised as a talk starts and again, for the frame panel, as it
 * ends. ResetVilage() reaches the live instance through running_, which awake() sets and
 * onDestroy() clears.
 */
#include "town/VilageResearchController.h"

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
#include "town/PanelHouseController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

using Assets::Scripts::Common::MissionData;

namespace {
constexpr const char* kVillage = "VilageResearch";
constexpr const char* kMission = "Mission";
}  // namespace

void VilageResearchController::ResetVilage() {
    PanelHouseController::listDenyClick.clear();
    PanelHouseController::listIDHouseSelected.clear();
    PanelHouseController::listSpriteSelect.clear();
    PanelHouseController::listSpriteNomal.clear();
    PanelFrameController::iDFinishTalk.clear();
    PanelFrameController::iDProductResearch.clear();
    PanelFrameController::iDtalKing = -1;
    if (running_) {
        running_->countTimeTalk = 0;
        running_->isRead = false;
    }
}

int VilageResearchController::RandomProduct() {
    const auto& shop =
        MissionData::townDataMission ? MissionData::townDataMission->itemsInShop : std::vector<int>{};
    // Keeps the modulo below from dividing by zero. With five items, a draw of 1234 gives index
    // 1234 % 5 = 4.
    if (shop.empty()) return 0;
    return shop[static_cast<std::size_t>(qm::Random::range(0, kDraws) % static_cast<int>(shop.size()))];
}

void VilageResearchController::awake() {
    object().keepAcrossLoads();
    isCreate = true;
    running_ = this;
}

void VilageResearchController::onDestroy() {
    // A newer instance may already have registered itself, and its pointer must survive this one's
    // end.
    if (running_ == this) running_ = nullptr;
    isCreate = false;
}

void VilageResearchController::update() {
    if (qm::Scenes::current() == kMission) {
        object().destroy();
        return;
    }
    if (CommonObjectScript::isEndGame) return;
    auto& selected = PanelHouseController::listIDHouseSelected;
    if (!selected.empty()) {
        if (!isRead) {
            PanelHouseController::iDFirst = PanelFrameController::iDtalKing = selected.front();
            PanelHouseController::isUpdate = PanelFrameController::isUpdate = true;
            isRead = true;
        }
        if (countTimeTalk <= timeTalk) {
            countTimeTalk += qm::Time::delta();
        } else {
            qm::log::info("Đưa ra kết quả");
            PanelFrameController::iDProductResearch.push_back(RandomProduct());
            PanelFrameController::iDFinishTalk.push_back(selected.front());
            PanelFrameController::isUpdate = true;
            if (!PanelHouseController::listSpriteNomal.empty())
                PanelHouseController::listSpriteNomal.erase(PanelHouseController::listSpriteNomal.begin());
            if (!PanelHouseController::listSpriteSelect.empty())
                PanelHouseController::listSpriteSelect.erase(PanelHouseController::listSpriteSelect.begin());
            // Tested before the erase below, so a size of 1 means this was the last house. The
            // warning is left out while the village scene is the current one.
            if (qm::Scenes::current() != kVillage && selected.size() == 1)
                if (auto hud = TownPopups::hud()) hud->WarningVisible(CommonObjectScript::Button::Result);
            // The reference is to the panel's own list, so the front must be recorded above before
            // it goes.
            selected.erase(selected.begin());
            PanelFrameController::iDtalKing = selected.empty() ? -1 : selected.front();
            isRead = false;
            countTimeTalk = 0;
        }
    }
}
