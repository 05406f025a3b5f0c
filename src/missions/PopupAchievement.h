#pragma once
// The achievement notice itself: a sign with the level's title and description that drops in from the top
// of the screen with a fanfare, stays two and a half seconds, goes back up and destroys itself.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace qm {
class Label;
}

class PopupAchievement : public qm::Component {
  public:
    static constexpr float kHiddenY = 450.0f;
    static constexpr float kShownY = 260.0f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kStaySeconds = 2.5f;

    qm::Handle<qm::Label> title;
    qm::Handle<qm::Label> detail;

    void ShowPopup(const std::string& s_title, const std::string& s_detail);

    void awake() override;
};
