/*
 * Turns pointer events into a button state, and the state into tint, picture and scale. The event
 * handlers and setters end in apply(), which repaints the target widget from the colour and
 * picture tables; press() runs the dip apart from that. held_ marks a press this button accepted,
 * so a release without one is ignored. Clicks arrive as a separate event and reach onClick through
 * click(), which code may also call directly.
 */
#include "ui/Button.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"
#include "ui/Widget.h"

namespace qm {

void Button::setTarget(Handle<Widget> target) {
    target_ = target;
    apply();
}

Handle<Widget> Button::findTarget() {
    // Looked up on demand, so the setters work before awake() and a widget added later is still
    // found.
    if (!target_) target_ = object().get<Widget>();
    return target_;
}

void Button::setColors(const glm::vec4& normal, const glm::vec4& hover, const glm::vec4& pressed,
                       const glm::vec4& disabled) {
    colors_[0] = normal, colors_[1] = hover, colors_[2] = pressed, colors_[3] = disabled;
    apply();
}

void Button::setSprites(SpritePtr normal, SpritePtr pressed, SpritePtr disabled) {
    sprites_[static_cast<int>(State::Normal)] = std::move(normal);
    sprites_[static_cast<int>(State::Pressed)] = std::move(pressed);
    sprites_[static_cast<int>(State::Disabled)] = std::move(disabled);
    apply();
}

void Button::awake() {
    restingScale_ = object().localScale();
    if (!object().get<Collider>()) {
        glm::vec2 size(kSmallestTap), centre(0.0f);
        if (Widget* widget = findTarget().get(); widget && widget->objectHandle() == objectHandle()) {
            const glm::vec4 rect = widget->localRect();
            // A 120 by 30 widget gets a 120 by 56 box. The centre is the midpoint of the rect's
            // corners, so a widget that is not centred on its object is still covered.
            size = glm::max(widget->size(), glm::vec2(kSmallestTap));
            centre = glm::vec2(rect.x + rect.z, rect.y + rect.w) * 0.5f;
        }
        object().add<BoxCollider>(size, centre);
    }
    apply();
}

void Button::setInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    if (!interactable && held_) press(false);
    held_ = false;
    // hovered_ is kept up to date even while disabled, so enabling the button under the pointer
    // goes straight to Hover.
    state_ = interactable ? (hovered_ ? State::Hover : State::Normal) : State::Disabled;
    apply();
}

void Button::setHovered(bool hovered) {
    hovered_ = hovered;
    if (!interactable_ || held_) return;
    state_ = hovered ? State::Hover : State::Normal;
    apply();
}

void Button::apply() {
    Widget* widget = findTarget().get();
    if (!widget) return;
    const int at = static_cast<int>(state_);
    const SpritePtr& own = sprites_[at];
    // A grey picture for the disabled state does the greying itself; tinting it as well would darken it.
    const int tint = state_ == State::Disabled && own ? static_cast<int>(State::Normal) : at;
    // Alpha stays the widget's own, so that a fade of the button is not undone by a change of state.
    widget->setColor(glm::vec4(glm::vec3(colors_[tint]), widget->alpha()));
    if (auto* picture = dynamic_cast<UiSprite*>(widget)) {
        // setSprites() takes no hover picture, so hovering shows the normal one.
        const SpritePtr& wanted = own ? own : sprites_[static_cast<int>(State::Normal)];
        if (wanted) picture->setSprite(wanted);
    }
}

void Button::press(bool down) {
    if (dip_ == 1.0f) return;
    Handle<Object> self = objectHandle();
    // A scale read in mid-tween is not the resting one: taken at 0.95 on the way back to 1, it
    // would make the next dip 0.874 and leave the button smaller after release.
    if (down && !Tween::isTweening(self)) restingScale_ = object().localScale();
    // Unscaled: the buttons of a paused game's popups dip too.
    Tween::scale(self, down ? restingScale_ * dip_ : restingScale_, kDipSeconds).unscaled();
}

void Button::onPointerDown() {
    if (!interactable_ || !Panel::showsPointer(object())) return;
    held_ = true;
    state_ = State::Pressed;
    press(true);
    apply();
}

void Button::onPointerUp() {
    if (!held_) return;
    held_ = false;
    press(false);
    state_ = interactable_ ? (hovered_ ? State::Hover : State::Normal) : State::Disabled;
    apply();
}

void Button::onPointerClick() {
    // A press that dragged the list it lies in was a drag, not a tap.
    if (Handle<ScrollView> list = object().getInParent<ScrollView>(); list && list->dragged()) return;
    if (!Panel::showsPointer(object())) return;
    click();
}

void Button::click() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    onClick.run(&object(), "onClick");
}

void Button::onDisable() {
    if (!held_) return;
    held_ = false;
    Tween::scale(objectHandle(), restingScale_, 0.0f).unscaled();
    // The resting scale is put back directly, and held_ is already cleared, so a release that
    // still follows does nothing.
    object().setLocalScale(restingScale_);
    state_ = interactable_ ? State::Normal : State::Disabled;
    apply();
}

}  // namespace qm
