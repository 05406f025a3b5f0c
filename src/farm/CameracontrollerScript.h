#pragma once
// The farm's camera: the player drags the view within a square of 300 x 300 px about home, a tap on a cell
// glides it to that cell's group and a tap on the background glides it home, and late in each frame the HUD
// and the sound manager's object are carried along so that they stay in place on the screen. It sits on
// "UI Root/Camera", so its position is in px of the farm.

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

class CommonObjectScript;
class PlantControlScript;
namespace qm {
class Object;
class Panel;
}  // namespace qm

class CameracontrollerScript : public qm::Component {
  public:
    static constexpr float kLimit = 150.0f;
    static constexpr float kDeadZone = 2.0f;
    static constexpr float kDragGain = 1.3f;
    // The HUD's position is the camera's scaled by this (px of the farm to the HUD root's units).
    static constexpr float kHudPerCamera = 0.415f / 150.0f;
    // A press that travels further than this is a drag, not a tap.
    static constexpr float kTapSlop = 12.0f;

    // The glide's start (named apart from the start step), target and step a frame.
    glm::vec2 startPoint{0.0f}, stop{0.0f}, step{0.0f};
    glm::vec2 pstart{0.0f}, pstop{0.0f}, pstep{0.0f};
    int curStep = 0;
    int maxStep = 0;
    qm::Handle<qm::Object> common;
    qm::Handle<CommonObjectScript> common1;
    qm::Handle<qm::Object> audiocontroll;
    qm::Handle<qm::Object> panelPlant;
    qm::Handle<qm::Panel> panelClip;
    qm::Handle<PlantControlScript> plant;
    glm::vec2 startPosition{0.0f}, stopPosition{0.0f};
    glm::vec2 neoPosition{-1.0f, -1.0f};

    // Glides the view to `target` in `steps` frames.
    void Move(glm::vec2 target, int steps);
    // The press now held, or the one that just ended, travelled far enough to be a drag.
    bool wasDragged() const { return dragged_; }

    void start() override;
    void update() override;
    void lateUpdate() override;

  private:
    void follow();
    void watchPress();
    glm::vec2 pointer() const;

    glm::vec2 pressAt_{0.0f};
    bool dragged_ = false;
};
