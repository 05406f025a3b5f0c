#pragma once
// The notice that slides in over the current scene when an achievement level is reached. The holder lives
// for the whole run under the sound manager's object from the map on, so every scene from the map on shows
// it; each frame it turns the pending notice into a sign on the screen.

#include "engine/Component.h"
#include "missions/AchiFinish.h"

#include <string>

class AchievementInGameControl : public qm::Component {
  public:
    static constexpr const char* kTag = "AchievementNotice";
    static constexpr const char* kPopupTemplate = "Achievement/PopupAchievement";

    static inline AchiFinish achiFinish;

    void awake() override;
    void update() override;

  private:
    void showNotice(const std::string& title, const std::string& detail);
};
