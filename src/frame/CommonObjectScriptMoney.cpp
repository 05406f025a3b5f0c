// The HUD's money, diamonds, rating bar, badges, pulses and the two popups it opens itself.

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/ButtonViewController.h"
#include "factory/ProductQueueController.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelChangeDolarController.h"
#include "frame/PanelNewItemScript.h"
#include "missions/DialogAchievement.h"
#include "missions/MissionData.h"
#include "shell/AudioControl.h"
#include "shell/DString.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

#include <string>

using Assets::Scripts::Common::MissionData;

namespace {

constexpr int kRatingGroup = 20;
constexpr float kNearlyFull = 0.8f;
// Size, rest width, step and frame count belong together: 168 - 25 x 2 = 118, so the storage
// button reaches its rest width on the last frame. The icons do the same with 82 - 20 x 1 = 62.
// Changing one number alone leaves a widget too large or stops the shrinking early.
constexpr glm::vec2 kStoragePulse{168.0f, 170.0f};
constexpr float kStoragePulseFrames = 25;
constexpr float kStorageRest = 118.0f;
constexpr float kStorageStep = 2.0f;
constexpr glm::vec2 kIconPulse{82.0f, 82.0f};
constexpr float kIconPulseFrames = 20;
constexpr float kIconRest = 62.0f;
constexpr float kIconStep = 1.0f;

std::string money(long long value) {
    return DString::ConvertToMoneyString(std::to_string(value));
}

// One frame of a pulse: the widget shrinks back by `step` px a frame until it is `rest` wide.
void shrink(qm::Handle<qm::UiSprite> widget, float& framesLeft, float rest, float step) {
    // An idle counter leaves the widget's size alone. The counter runs down even when the widget
    // is missing, and it counts frames, so a pulse is shorter at a higher frame rate.
    if (framesLeft <= 0) return;
    framesLeft -= 1;
    if (!widget || widget->size().x <= rest) return;
    widget->setSize(widget->size() - glm::vec2(step));
}

}  // namespace

// A negative amount spends money, and the total is not held at zero here. The mission target
// receives the new total, not the difference.
void CommonObjectScript::AddDollar(int dola) {
    dollar += dola;
    if (MissionData::targetCommon) MissionData::targetCommon->currentNumber = dollar;
    showDollar();
}

// Without a HUD object at hand the label cannot be drawn here, so the flag makes update() redraw
// it on its next run.
void CommonObjectScript::AddDollarStatic(int dola) {
    dollar += dola;
    if (MissionData::targetCommon) MissionData::targetCommon->currentNumber = dollar;
    isChangedDollar = true;
}

// The label is not touched here; update() redraws it when VariableSystem::isNeedUpdateValueDiamond
// is set.
void CommonObjectScript::AddDiamond(int diamon) {
    VariableSystem::AddDiamond(diamon);
}

void CommonObjectScript::AddStar(int star) {
    const int before = currentStar;
    currentStar += star;
    // The rate is worked out only while the target was still unmet before this call, so once it is
    // 2 later calls leave it alone. With a target of 50, reaching 39 gives 0, 45 gives 1 (a share
    // of 0.9) and 50 gives 2. A target of 0 with no stars yet skips the division, and the bar
    // below shows full.
    if (before < targetStar) {
        const float share = static_cast<float>(currentStar) / static_cast<float>(targetStar);
        rewardCustomerRate = currentStar >= targetStar ? 2 : share >= kNearlyFull ? 1 : 0;
    }
    if (starBar)
        starBar->setValue(currentStar < targetStar ? static_cast<float>(currentStar) / targetStar : 1.0f);
    // The mission target adds up the differences here, unlike the money, where it takes the total.
    if (MissionData::targetCommon) MissionData::targetCommon->currentLevel += star;
    DialogAchievement::AddDataAchievement(kRatingGroup, star);
}

// The day argument is ignored; the limit comes from the mission's target, or is 0 without one.
int CommonObjectScript::getMaxCustomer(int) const {
    return MissionData::targetCommon ? MissionData::targetCommon->maxCustomer : 0;
}

void CommonObjectScript::showDollar() {
    if (auto shown = label(2)) shown->setText(money(dollar));
}

void CommonObjectScript::showDiamond() {
    if (auto shown = label(3)) shown->setText(money(VariableSystem::diamond));
}

// The sound plays even if the button or its animator is missing.
void CommonObjectScript::WarningVisible(Button button) {
    AudioControl::DPlaySound("Canh bao button");
    if (auto target = arrayButton.at(static_cast<size_t>(button)))
        if (auto badge = target->get<qm::Animator>()) badge->play("Active");
}

void CommonObjectScript::WarningInvisible(Button button) {
    if (auto target = arrayButton.at(static_cast<size_t>(button)))
        if (auto badge = target->get<qm::Animator>()) badge->play("Nomal");
}

void CommonObjectScript::ResultButtonVisible() {
    if (auto result = arrayButton[static_cast<size_t>(Button::Result)]) result->setActive(true);
}

void CommonObjectScript::ChangeDolar(int coinNedd) {
    // The factory's open ring and production queue close under the exchange.
    if (ButtonViewController::animator) ButtonViewController::animator->setTrigger("Collape");
    if (ProductQueueController::animator) ProductQueueController::animator->setTrigger("Collape");
    // The flag is shared with the new goods popup. While it is set clockStep returns early, so no
    // game hours pass.
    isOpennew = true;
    if (!panelChangeDolar) return;
    // The amount is set before the panel is activated, so it is in place for whatever runs on
    // activation.
    panelChangeDolar->coinNeed = coinNedd;
    panelChangeDolar->object().setActive(true);
}

void CommonObjectScript::CallNewItem() {
    isOpennew = true;
    auto popup = qm::Templates::instantiate(kNewItemTemplate, objectHandle());
    // backKey and pressNewItemsOk look for the popup by this name among the HUD's children, so
    // both the name and the parent matter.
    popup->setName(kNewItemName);
    if (auto items = popup->get<PanelNewItemScript>())
        items->setDataShow(MissionData::itemsInNew, handleAs<CommonObjectScript>());
}

// A call in the middle of a pulse starts it again at full size with all 25 frames.
void CommonObjectScript::Storage_Active() {
    if (btnStorage) btnStorage->setSize(kStoragePulse);
    storageActiveTime = kStoragePulseFrames;
}

void CommonObjectScript::Star_Active() {
    if (starIcon) starIcon->setSize(kIconPulse);
    starActiveTime = kIconPulseFrames;
}

void CommonObjectScript::Coin_Active() {
    if (coinIcon) coinIcon->setSize(kIconPulse);
    coinActiveTime = kIconPulseFrames;
}

void CommonObjectScript::pulses() {
    shrink(btnStorage, storageActiveTime, kStorageRest, kStorageStep);
    shrink(starIcon, starActiveTime, kIconRest, kIconStep);
    shrink(coinIcon, coinActiveTime, kIconRest, kIconStep);
}
