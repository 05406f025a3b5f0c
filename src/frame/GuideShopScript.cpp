/*
 * Supplies the mission-specific answers that the shared step machine asks for: where a script
 * lies, which missions have one and what finishing a step does. Missions 2 and 4 hand over to
 * another scene by unlocking one HUD button and writing the resume step to
 * CommonObjectScript::indexGuide. Missions 2, 6 and 9 end through finish().
 */
#include "frame/GuideShopScript.h"

#include <algorithm>
#include <array>

#include "frame/CommonObjectScript.h"
#include "frame/PanelHelpController.h"
#include "missions/data/TargetCommon.h"

namespace {

// A mission listed here also needs its case in leave(), whose default never ends a tutorial.
constexpr std::array kMissions{2, 4, 6, 9};
constexpr int kBackFromTown = 3;  // mission 2 comes back from hiring in the town at this step
constexpr int kFarmStep = 9;      // mission 4 goes on in the farm at this step

}  // namespace

int GuideShopScript::step(const qm::Handle<GuideShopScript>& guide) {
    return guide ? guide->shownStep() : -1;
}

std::string GuideShopScript::scriptPath(int mission) const {
    return "Shop/TextGuide" + std::to_string(mission);
}

bool GuideShopScript::runsHere() const {
    return hasTutorial(level);
}

bool GuideShopScript::hasTutorial(int mission) const {
    return std::find(kMissions.begin(), kMissions.end(), mission) != kMissions.end();
}

int GuideShopScript::homeScene() const {
    return Assets::Scripts::Common::TargetCommon::kStoreScene;
}

void GuideShopScript::lineUp(int& countClick) const {
    // A fresh panel has counted no taps, so resuming at step 3 credits the two before it; a count
    // already begun is kept.
    if (indexGuide == kBackFromTown && countClick == 0) countClick = kBackFromTown - 1;
}

bool GuideShopScript::leave(int old) {
    switch (level) {
        case 2:
            if (old == 1) {
                unlock(Unlock::City);
                CommonObjectScript::indexGuide = kBackFromTown;
                return false;
            }
            // From step 7 on, leaving any step ends mission 2.
            if (old < 7) return false;
            finish();
            return true;
        case 4:
            if (old == 7) {
                unlock(Unlock::Farm);
                CommonObjectScript::indexGuide = kFarmStep;
            }
            return false;
        case 6:
            if (old != 5) return false;
            finish();
            return true;
        case 9:
            if (old != 7) return false;
            finish();
            return true;
        default:
            return false;
    }
}
