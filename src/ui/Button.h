#pragma once
// Something to tap: it tints its widget by state (colour only; alpha stays the widget's) (normal, hover,
// pressed, disabled), can swap the widget's picture by state, dips in scale while held, and runs its click
// actions once per click. A button that cannot be used turns grey and takes no clicks. It makes no sound
// itself; the game adds that to its actions. Presses come through a collider on the same object; the button
// adds a box round its widget, at least the smallest tap size each way, when the object has none.

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "ui/ActionList.h"

namespace qm {

class Widget;

class Button : public Component {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // What can be tapped is at least this big each way, px.
    static constexpr float kSmallestTap = 56.0f;
    // Scale while held, of the resting scale.
    static constexpr float kDefaultDip = 0.92f;
    static constexpr float kDipSeconds = 0.08f;

    ActionList onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    State state() const { return state_; }
    // The pointer is over the button without pressing (only for pointers that can hover).
    void setHovered(bool hovered);

    // The widget tinted by state; the first widget on this object unless set.
    void setTarget(Handle<Widget> target);
    Handle<Widget> target() const { return target_; }
    void setColors(const glm::vec4& normal, const glm::vec4& hover, const glm::vec4& pressed,
                   const glm::vec4& disabled);
    const glm::vec4& color(State state) const { return colors_[static_cast<int>(state)]; }
    // Pictures by state for a picture target; an empty one keeps the normal picture.
    void setSprites(SpritePtr normal, SpritePtr pressed = nullptr, SpritePtr disabled = nullptr);
    // 1 for no dip.
    void setDip(float scale) { dip_ = scale; }
    float dip() const { return dip_; }

    // Runs the click actions as a tap does, if the button can be used.
    void click();

    void awake() override;
    void onDisable() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerClick() override;

  private:
    void apply();
    void press(bool down);
    Handle<Widget> findTarget();

    Handle<Widget> target_;
    glm::vec4 colors_[4] = {glm::vec4(1.0f), glm::vec4(0.93f, 0.93f, 0.93f, 1.0f),
                            glm::vec4(0.78f, 0.78f, 0.78f, 1.0f), glm::vec4(0.55f, 0.55f, 0.55f, 1.0f)};
    SpritePtr sprites_[4];
    State state_ = State::Normal;
    bool interactable_ = true;
    bool hovered_ = false;
    bool held_ = false;
    float dip_ = kDefaultDip;
    glm::vec3 restingScale_{1.0f};
};

}  // namespace qm
