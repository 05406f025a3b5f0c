/*
 * Draws an achievement row from a group's levels and a progress value, and turns a tap on its
 * button into a payout. SetData stores the group and level and UpdateData brings in a newer value;
 * both end in showProgress, which sets `finish`. ButtonGet pays only while `finish` is set, then
 * calls SetData with the next level, so the row redraws itself after a claim. update works apart
 * from this and switches the children as the row scrolls.
 */
#include "missions/ItemAchievement.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "missions/DialogAchievement.h"
#include "missions/RewardPop.h"
#include "shell/DataCache.h"
#include "shell/DialogCaption.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"

#include <algorithm>

void ItemAchievement::awake() {
    findParts();
}

// Runs the lookup once, with `lbTitle` as the sign that it is done. SetData and UpdateData call it
// too, so they also work on a row whose awake has not run yet. The child handles are used
// unchecked, so the row's template must contain these paths.
void ItemAchievement::findParts() {
    if (lbTitle) return;
    auto body = object().child("ItemAchievement");
    lbTitle = body->child("Title")->get<qm::Label>();
    lbDetail = body->child("Detail")->get<qm::Label>();
    lbDiamond = body->child("lbDiamond")->get<qm::Label>();
    progressBar = body->child("ProgressBar")->get<qm::ProgressBar>();
    lbProgress = body->child("ProgressBar/lbProgress")->get<qm::Label>();
    incomplete = body->child("Incomplete");
}

qm::Handle<qm::Object> ItemAchievement::buttonGet() const {
    return object().child("ItemAchievement/ButtonGet");
}

// Levels count from 1. With three levels, level 4 (all claimed) is clamped to 3 and gives element
// 2. The group must not be empty, so callers test that first.
const Achievement& ItemAchievement::shownLevel(std::int32_t level) const {
    const auto last = static_cast<std::int32_t>(achievementGroup.size());
    return achievementGroup[std::clamp(level, 1, last) - 1];
}

void ItemAchievement::SetData(std::int32_t group, const std::vector<Achievement>& levels, std::int32_t level,
                              std::int32_t value) {
    findParts();
    groupAchievement = group;
    // On a claim `levels` is this very vector; the self-assignment leaves its elements unchanged.
    achievementGroup = levels;
    currentLevelAchievement = level;
    currentValue = value;
    if (achievementGroup.empty()) return;
    const Achievement& shown = shownLevel(level);
    lbTitle->setText(shown.title(VariableSystem::isVietnamese()));
    lbDiamond->setText(std::to_string(shown.Reward));
    showProgress(level, value);
}

// `level` feeds the progress display here but is not stored; a claim still goes by
// `currentLevelAchievement`.
void ItemAchievement::UpdateData(std::int32_t level, std::int32_t value) {
    findParts();
    currentValue = value;
    if (!achievementGroup.empty()) {
        showProgress(level, value);
        // The row keeps its level, but its title follows a language switched since the row was made.
        lbTitle->setText(shownLevel(currentLevelAchievement).title(VariableSystem::isVietnamese()));
    }
    DialogCaption::setKey(object().handle(), "ItemAchievement/Incomplete/Label", "Incomplete");
    DialogCaption::setKey(object().handle(), "ItemAchievement/ButtonGet/Label", "Get");
}

void ItemAchievement::showProgress(std::int32_t level, std::int32_t value) {
    const Achievement& shown = shownLevel(level);
    targetValue = shown.Target;
    lbDetail->setText(shown.detail(VariableSystem::isVietnamese()));
    lbProgress->setText(std::to_string(value) + "/" + std::to_string(shown.Target));
    // A value of 30 against a target of 50 fills 0.6 of the bar. A value of 70 is capped at 1.0
    // while the label still reads "70/50". A target of zero or less counts as reached and avoids
    // the division.
    const double part = shown.Target > 0 ? std::min(double(value) / shown.Target, 1.0) : 1.0;
    progressBar->setValue(float(part));
    finish = part >= 1.0;
    incomplete->setActive(!finish);
    // After the last claim the level is one past the group's size. `finish` is cleared after the
    // marker was set from it, so a fully claimed row whose target is met shows neither the marker
    // nor the button.
    const bool allClaimed = level > static_cast<std::int32_t>(achievementGroup.size());
    if (allClaimed) finish = false;
    // The claim button takes taps only while the level is reached and unclaimed; the marker covers it
    // otherwise.
    if (auto button = buttonGet()) button->setActive(finish);
}

void ItemAchievement::ButtonGet() {
    const auto last = static_cast<std::int32_t>(achievementGroup.size());
    const std::int32_t level = currentLevelAchievement;
    if (level > last || level < 1 || !finish) return;
    // Cleared before anything is paid. SetData below may raise it again when the kept value
    // already meets the next target, so several levels can be claimed one tap at a time.
    finish = false;
    const std::int32_t diamonds = achievementGroup[level - 1].Reward;
    auto button = buttonGet();
    auto effect = qm::Templates::instantiate(kRewardEffectTemplate, object().handle());
    effect->setPosition(button->position());
    effect->setLocalScale(glm::vec3(1.0f));
    effect->get<RewardPop>()->SetData(diamonds, true);
    if (level == last) button->setActive(false);
    SetData(groupAchievement, achievementGroup, level + 1, currentValue);
    DataCache::AddAchievementCache(groupAchievement, 0, 1);
    DataCache::achievementRecord(groupAchievement).Notify = 0;
    // Stored with the diamonds, in the same frame: a game killed after the claim cannot pay the level again.
    DataCache::SaveAchievementCache(false);
    if (auto dialog = object().getInParent<DialogAchievement>()) dialog->CountAchievementFinish();
}

// `objVisible` holds the state last applied, so the children are touched only when the row crosses
// the edge of the band. While the row has no children the state is not recorded, and the switch is
// tried again in a later frame.
void ItemAchievement::update() {
    const float y = object().position().y;
    isVisible = y > -kVisibleBand && y < kVisibleBand;
    if (isVisible == objVisible || object().children().empty()) return;
    objVisible = isVisible;
    for (auto child : object().children()) child->setActive(isVisible);
}
