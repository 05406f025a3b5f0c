#pragma once
// A list the pointer drags inside its panel's clip window: horizontally, vertically or both. The content
// keeps moving after a flick and slows down, is held back when pulled past its ends and springs back inside
// when let go. It sits on the panel's object and moves that object, shifting the clip offset the other way.
// Presses reach it through a collider on its own object or through children that carry DragScrollView.

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "ui/ActionList.h"

namespace qm {

class ScrollView : public Component {
  public:
    enum class Movement { Horizontal, Vertical, Free };

    // Momentum left after one second, as a rate of decay (per second).
    static constexpr float kDamping = 6.0f;
    // Momentum below this (local units a second) stops.
    static constexpr float kStopSpeed = 5.0f;
    // Of the pointer's movement past an end, this part moves the content.
    static constexpr float kPastEndResistance = 0.5f;
    // A press that drags further than this (px) is a drag, not a tap on what lies under it.
    static constexpr float kDragThreshold = 10.0f;

    // Runs when the pointer lets go after a drag.
    ActionList onDragFinished;

    Movement movement() const { return movement_; }
    void setMovement(Movement movement) { movement_ = movement; }
    // Keep the content inside the window (spring back at the ends).
    bool restrictWithinPanel() const { return restrict_; }
    void setRestrictWithinPanel(bool restrict) { restrict_ = restrict; }
    // No dragging while the content fits in the window.
    void setDisableDragIfFits(bool disable) { disableIfFits_ = disable; }

    // The pointer went down on the list (or on a child that forwards presses).
    void press();
    // Moves the content by `delta` in the parent's local units, keeping the window in place.
    void moveRelative(glm::vec2 delta);
    // Back to the start: the content's top (vertical) or left (horizontal) edge at the window's.
    void resetPosition();
    // Springs the content back inside the window if it is past an end. True when it had to.
    bool restrictWithinBounds(bool instant = false);
    // The content's bounds in the panel object's local space (min x, min y, max x, max y).
    glm::vec4 contentBounds() const;
    glm::vec2 velocity() const { return velocity_; }
    void stopMomentum() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return pressed_; }
    // The current (or last) press moved far enough to be a drag.
    bool dragged() const { return dragged_; }

    void update() override;
    void onPointerDown() override { press(); }
    void onDisable() override;

  private:
    glm::vec2 pointerInParent() const;
    glm::vec2 constrain(glm::vec2 delta) const;
    // How far the content must move (panel-local units) to lie inside the window.
    glm::vec2 overshoot() const;
    void release();
    bool fits() const;

    Movement movement_ = Movement::Vertical;
    bool restrict_ = true;
    bool disableIfFits_ = false;
    bool pressed_ = false;
    bool dragged_ = false;
    glm::vec2 last_{0.0f};
    glm::vec2 pressedAt_{0.0f};
    glm::vec2 velocity_{0.0f};
};

}  // namespace qm
