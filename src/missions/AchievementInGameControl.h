#pragma once
// The notice that slides in over the current scene when an achievement level is reached. The holder lives
// for the whole run under the sound manager's object from the map on, so every scene from the map on shows
// it; each frame it takes the pending notice into its own line and shows the next of the line as a sign on
// the screen, one at a time, and only while no dialog is open: a sign over a dialog would hide its title. A
// dialog that opens while a sign is shown takes the sign away, to come again after it if it had not yet been
// down long enough to read.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "missions/AchiFinish.h"
#include "missions/PopupAchievement.h"

#include <deque>
#include <string>

class AchievementInGameControl : public qm::Component {
  public:
    static constexpr const char* kTag = "AchievementNotice";
    static constexpr const char* kPopupTemplate = "Achievement/PopupAchievement";
    // A sign taken away by a dialog before it had been down this long comes again after the dialog.
    static constexpr float kReadSeconds =
        PopupAchievement::kMoveSeconds + PopupAchievement::kStaySeconds / 2.0f;

    static inline AchiFinish achiFinish;

    void awake() override;
    void update() override;

  private:
    void showNotice(const std::string& title, const std::string& detail);

    std::deque<AchiFinish> waiting_;
    qm::Handle<qm::Object> shown_;
    AchiFinish showing_;
    float shownFor_ = 0.0f;
};
