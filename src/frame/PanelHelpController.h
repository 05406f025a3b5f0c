#pragma once
// The speech panel of every tutorial: the help character and a speech bubble with one line of text. It slides
// in from one side, shows the text it is given on its next frame, counts the player's taps on it (the
// tutorials read the count to know when to go on) and can be hidden, when it also takes no taps.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Animator;
class Collider;
class Label;
class UiSprite;
}  // namespace qm

class PanelHelpController : public qm::Component {
  public:
    static constexpr const char* kRightToLeft = "RightToLeft";
    static constexpr const char* kLeftToRight = "LeftToRight";
    // Where the bubble sits when the panel comes from the left: mirrored, beside the character.
    static constexpr float kMirroredBubbleX = -205.0f;
    static constexpr float kBubbleY = -235.0f;

    qm::Handle<qm::Animator> animator;
    std::string orientationPanel = kRightToLeft;
    qm::Handle<qm::Label> label;
    bool updateText = false;
    std::string textView;
    int countClick = 0;
    qm::Handle<qm::UiSprite> backGroundLabel;
    std::vector<qm::Handle<qm::UiSprite>> TexttureObjects;
    std::vector<qm::Handle<qm::UiSprite>> uiTextureBG;
    qm::Handle<qm::Label> uiLabel;

    // Takes effect only before the panel's first frame.
    void setOrientationPanel(const std::string& RightToLeftOrLeftToRight);
    void setTextView(const std::string& text);
    void SetStatusHelp(bool isView);
    void BtnNext_Click();
    void OnClick();
    // Called by the panel's slide-in when it ends.
    void CompleteAnimation();

    // Shown (its tap area live).
    bool shown() const { return shown_; }

    // Moves the bubble and its line the least way, up or a little down, that keeps the bubble off `areas`
    // (what the tutorial points at next), or home when nothing is in the way. Areas are rectangles in the
    // panel's px (x, y of the lower left corner, width, height; y up).
    void keepClearOf(const std::vector<glm::vec4>& areas);
    // How far a bubble at `bubble` (the same kind of rectangle) moves up (or down, below 0) to keep off
    // `areas`; 0 when it cannot.
    static float clearingShift(const glm::vec4& bubble, const std::vector<glm::vec4>& areas);
    float bubbleShift() const { return shift_; }
    static constexpr float kMostLift = 230.0f;
    static constexpr float kMostDrop = 40.0f;
    static constexpr float kClearance = 8.0f;

    void start() override;
    void update() override;

  private:
    void collect();
    void talk();

    bool shown_ = true;
    float shift_ = 0.0f;
};
