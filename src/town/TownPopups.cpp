/*
 * Gathers stateless helpers for popups and jobs: some read or release shared flags, some look up
 * the HUD object by name at each call, and some build texts and picture paths. The time texts rest
 * on the factory table, which is loaded on first need.
 */
#include "town/TownPopups.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "town/CreatTownScenesController.h"
#include "town/TownScenesController.h"

#include <fmt/format.h>

bool TownPopups::closeAsked() {
    // While isHelp is up, even the mission's end closes nothing.
    if (TownScenesController::isHelp) return false;
    return qm::Input::backPressed() || qm::Input::resumed() || CommonObjectScript::isEndGame ||
           CommonObjectScript::isViewComplete;
}

void TownPopups::closed() {
    CommonObjectScript::isViewPoppup = false;
    CreatTownScenesController::isDenyContinue = false;
}

qm::Handle<CommonObjectScript> TownPopups::hud() {
    auto found = qm::Object::find(kHud);
    return found ? found->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
}

bool TownPopups::AddCommonObject(int dollar, int diamond) {
    auto common = hud();
    if (!common) return false;
    common->AddDollar(dollar);
    common->AddDiamond(diamond);
    return true;
}

void TownPopups::play(const std::string& sound) {
    AudioControl::DPlaySound(sound);
}

std::string TownPopups::productPicture(int id) {
    // Product ids start at 7 and pictures at 00, so product 7 gives "00" and product 22 gives
    // "15".
    return fmt::format("{}/{:02}", kProductSheet, id - 7);
}

qm::SpritePtr TownPopups::productSprite(int id) {
    return qm::Runtime::sprite(productPicture(id));
}

std::string TownPopups::factoryText(const char* key) {
    if (!FactoryScenesController::languageVardek) {
        // A failed load is only logged: the key then serves as the text, and the load is tried
        // again at the next call while the table is still unset.
        try {
            FactoryScenesController::SetLaguage();
        } catch (const std::exception& problem) {
            qm::log::error("factory texts: {}", problem.what());
        }
    }
    const auto& table = FactoryScenesController::languageVardek;
    if (table && table->contains(key)) return (*table)[key];
    return key;
}

// 49 gives 2 days and 1 hour, 48 gives the days alone, and 0 gives an empty text.
std::string TownPopups::hoursText(int hours) {
    constexpr int kHoursADay = 24;
    const int days = hours / kHoursADay;
    const int rest = hours % kHoursADay;
    std::string dayPart;
    if (days == 1) dayPart = "1 " + factoryText("DAY");
    if (days > 1) dayPart = fmt::format("{} {}", days, factoryText("DAYS"));
    std::string hourPart;
    if (rest == 1) hourPart = "1 " + factoryText("HOUR");
    if (rest > 1) hourPart = fmt::format("{} {}", rest, factoryText("HOURS"));
    if (!dayPart.empty() && !hourPart.empty()) return dayPart + " " + hourPart;
    return dayPart + hourPart;
}
