#include "missions/AchievementInGameControl.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "missions/MissionDialogs.h"
#include "missions/PopupAchievement.h"

void AchievementInGameControl::awake() {
    MissionDialogs::moveUnderSoundManager(object());
    object().setTag(kTag);
    if (MissionDialogs::destroyedAsDuplicate(object(), kTag)) return;
    object().keepAcrossLoads();
}

void AchievementInGameControl::update() {
    if (achiFinish.finish) {
        achiFinish.finish = false;
        showNotice(achiFinish.title, achiFinish.detail);
    }
    if (MissionDialogs::developerKey("B")) showNotice("Test", "Achivement test");
}

void AchievementInGameControl::showNotice(const std::string& title, const std::string& detail) {
    auto notice = qm::Templates::instantiate(kPopupTemplate, objectHandle());
    notice->setLocalPosition({0.0f, PopupAchievement::kHiddenY, 0.0f});
    notice->setLocalScale(glm::vec3(1.0f));
    notice->get<PopupAchievement>()->ShowPopup(title, detail);
}
