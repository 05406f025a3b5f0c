/*
 * Collects raised achievement notices in a line and shows them one at a time while no dialog is
 * up. Game code fills the static achiFinish; update moves it into waiting_, and showNotice turns
 * the front entry into a popup whose handle is kept in shown_.
 */
#include "missions/AchievementInGameControl.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "missions/MissionDialogs.h"
#include "missions/PopupAchievement.h"
#include "shell/DialogAbs.h"

void AchievementInGameControl::awake() {
    MissionDialogs::moveUnderSoundManager(object());
    object().setTag(kTag);
    if (MissionDialogs::destroyedAsDuplicate(object(), kTag)) return;
    object().keepAcrossLoads();
}

void AchievementInGameControl::update() {
    if (achiFinish.finish) {
        // Lowered before the copy, so one raise queues one notice and the slot is free for the
        // next.
        achiFinish.finish = false;
        waiting_.push_back(achiFinish);
    }
    if (MissionDialogs::developerKey("B")) waiting_.push_back({true, "Test", "Achivement test"});
    const bool dialogOpen = DialogAbs::anyBackdropShown();
    // Unscaled time, so a changed time scale does not alter how long a sign counts as read.
    if (shown_) shownFor_ += qm::Time::unscaledDelta();
    if (shown_ && dialogOpen) {
        // A dialog opened over the sign: the sign goes, and comes again once the dialog has closed unless it
        // had already stayed long enough to be read.
        shown_->destroy();
        shown_ = {};
        // Back to the front, ahead of notices that have not been shown yet.
        if (shownFor_ < kReadSeconds) waiting_.push_front(showing_);
    }
    if (waiting_.empty() || shown_ || dialogOpen) return;
    showing_ = waiting_.front();
    waiting_.pop_front();
    shownFor_ = 0.0f;
    showNotice(showing_.title, showing_.detail);
}

void AchievementInGameControl::showNotice(const std::string& title, const std::string& detail) {
    auto notice = qm::Templates::instantiate(kPopupTemplate, objectHandle());
    shown_ = notice;
    notice->setLocalPosition({0.0f, PopupAchievement::kHiddenY, 0.0f});
    notice->setLocalScale(glm::vec3(1.0f));
    notice->get<PopupAchievement>()->ShowPopup(title, detail);
}
