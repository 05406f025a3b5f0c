/*
 * Shows the countdown of a training course that the store holds, and lets the player pay to end
 * it. The time left lives in ShopCenterScript and is read afresh each frame, so this badge keeps
 * only whether it is shown. Both ways a course ends, running out or being paid off, hide the badge
 * and then redraw the staff popup if it is open.
 */
#include "store/StaffTimerScript.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "frame/CommonObjectScript.h"
#include "frame/DiamondEffectScript.h"
#include "online/GoogleAnalytics.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"
#include "store/StaffHouseControllScript.h"
#include "town/TownPopups.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

std::string StaffTimerScript::hoursLeft(float seconds, bool vietnamese) {
    // One second of the countdown reads as one hour, rounded down: 12.7 gives "12 Hours", 1.5
    // gives "1 Hour" and 0.4 or less gives "0 Hours".
    const int hours = std::max(0, static_cast<int>(std::floor(seconds)));
    if (vietnamese) return std::to_string(hours) + " giờ";
    return std::to_string(hours) + " Hour" + (hours == 1 ? "" : "s");
}

void StaffTimerScript::start() {
    if (GoogleAnalytics::instance) GoogleAnalytics::instance->LogScreen("Town Screen");
    shopcenter = ShopCenterScript::find();
    if (!shopcenter) {
        qm::log::info("NULL SHOPCENTER222");
        show(false);
        return;
    }
    show(shopcenter->indexTraining != -1);
}

void StaffTimerScript::show(bool shown) {
    showTimer = shown;
    if (frameTimer) frameTimer->setActive(shown);
}

void StaffTimerScript::ActiveTimer() {
    // Looks the store up again, since start() may have run when there was none to find.
    if (!shopcenter) shopcenter = ShopCenterScript::find();
    show(true);
}

void StaffTimerScript::lateUpdate() {
    if (!showTimer || !shopcenter) return;
    const float left = shopcenter->countTimeTraining;
    // The bar shows the share of time left, so it empties as the course goes on.
    if (valueImg) valueImg->setFillAmount(std::clamp(left / ShopCenterScript::kTrainingSeconds, 0.0f, 1.0f));
    if (valueText) valueText->setText(hoursLeft(left, VariableSystem::language == "Vietnamese"));
    if (left > 0.0f) return;
    show(false);
    if (popupStaff && popupStaff->object().activeInHierarchy()) popupStaff->staff_Click(-1);
}

void StaffTimerScript::BtnFaster_Click() {
    if (VariableSystem::diamond < kFinishNowDiamonds || !shopcenter) return;
    // Payment comes before any change: if it is refused, the course simply runs on.
    if (!TownPopups::AddCommonObject(0, -kFinishNowDiamonds)) return;
    showDiamondSpent();
    shopcenter->countTimeTraining = 0.0f;
    shopcenter->Upgrade();
    // Hiding also clears showTimer, which keeps lateUpdate from handling the same end again at
    // zero.
    show(false);
    if (popupStaff && popupStaff->object().activeInHierarchy()) popupStaff->staff_Click(-1);
}

// The spent diamond falls beside the badge; it hangs from the timer itself, so it outlives the badge hiding.
void StaffTimerScript::showDiamondSpent() {
    if (!qm::Templates::has(kDiamondTemplate)) return;
    auto burst = qm::Templates::instantiate(kDiamondTemplate, objectHandle());
    burst->setLocalPosition(kDiamondAt);
    // The burst draws in the timer's own layer, so only its number is set.
    if (auto script = burst->get<DiamondEffectScript>())
        if (script->Label) script->Label->setText(std::to_string(-kFinishNowDiamonds));
}
