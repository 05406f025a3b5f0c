/*
 * Moves the content with the pointer while pressed, then by the speed measured during the drag.
 * press() starts a drag and update() drives the rest: it follows the pointer, calls release() once
 * it is let go, and plays out the momentum frame by frame. Past an end, overshoot() says how far
 * to go back, SpringPanel takes over and the momentum is dropped. Pointer positions and speed are
 * in the parent's units; bounds and overshoot are in the panel's, and are multiplied by the local
 * scale before they move anything.
 */
#include "ui/ScrollView.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "ui/Panel.h"
#include "ui/SpringPanel.h"
#include "ui/Widget.h"

namespace qm {

namespace {

// Share of the newest movement in the measured speed of a drag.
constexpr float kSpeedSmoothing = 0.5f;
constexpr float kNoOvershoot = 0.01f;

}  // namespace

glm::vec2 ScrollView::pointerInParent() const {
    for (const Camera* camera : Camera::all()) {
        if (!camera->isActiveAndEnabled() || !camera->sees(object().layer())) continue;
        const glm::vec3 world = camera->screenToWorld(Input::pointer());
        // Measured in the parent's space because the object itself moves: in its own space each
        // move of the content would shift the next reading.
        const Object* parent = object().parent().get();
        return parent ? glm::vec2(parent->worldToLocal() * glm::vec4(world, 1.0f)) : glm::vec2(world);
    }
    return glm::vec2(0.0f);
}

glm::vec2 ScrollView::constrain(glm::vec2 delta) const {
    if (movement_ == Movement::Horizontal) delta.y = 0.0f;
    if (movement_ == Movement::Vertical) delta.x = 0.0f;
    return delta;
}

glm::vec4 ScrollView::contentBounds() const {
    // Starts inverted, so that with no widget counted min stays above max; callers take content.x
    // > content.z as empty.
    glm::vec4 out(1e30f, 1e30f, -1e30f, -1e30f);
    const glm::mat4 toLocal = object().worldToLocal();
    for (const auto& handle : object().getAllInChildren<Widget>()) {
        const Widget* widget = handle.get();
        if (!widget || !widget->enabled() || widget->objectHandle() == objectHandle()) continue;
        for (const glm::vec3& corner : widget->worldCorners()) {
            const glm::vec2 at(toLocal * glm::vec4(corner, 1.0f));
            out.x = std::min(out.x, at.x), out.y = std::min(out.y, at.y);
            out.z = std::max(out.z, at.x), out.w = std::max(out.w, at.y);
        }
    }
    return out;
}

glm::vec2 ScrollView::overshoot() const {
    Handle<Panel> panel = object().get<Panel>();
    const glm::vec4 content = contentBounds();
    if (!panel || content.x > content.z) return glm::vec2(0.0f);
    const glm::vec4 window = panel->localClipRect();
    // In a window from -100 to 100, content from -250 to 50 leaves a gap at the top and gets 50;
    // content from -20 to 60 fits, so fromHigh lines up the tops and gives 40.
    auto axis = [](float low, float high, float windowLow, float windowHigh, bool fromHigh) {
        // Content smaller than the window sits at the start; larger content must cover the window.
        if (high - low <= windowHigh - windowLow) return fromHigh ? windowHigh - high : windowLow - low;
        if (low > windowLow) return windowLow - low;
        if (high < windowHigh) return windowHigh - high;
        return 0.0f;
    };
    return constrain(glm::vec2(axis(content.x, content.z, window.x, window.z, false),
                               axis(content.y, content.w, window.y, window.w, true)));
}

bool ScrollView::fits() const {
    Handle<Panel> panel = object().get<Panel>();
    const glm::vec4 content = contentBounds();
    if (!panel || content.x > content.z) return true;
    const glm::vec4 window = panel->localClipRect();
    const bool fitsX = content.z - content.x <= window.z - window.x;
    const bool fitsY = content.w - content.y <= window.w - window.y;
    if (movement_ == Movement::Horizontal) return fitsX;
    if (movement_ == Movement::Vertical) return fitsY;
    return fitsX && fitsY;
}

void ScrollView::moveRelative(glm::vec2 delta) {
    delta = constrain(delta);
    if (delta != glm::vec2(0.0f)) SpringPanel::shift(object(), glm::vec3(delta, 0.0f));
}

bool ScrollView::restrictWithinBounds(bool instant) {
    const glm::vec2 needed = overshoot() * glm::vec2(object().localScale());
    if (std::fabs(needed.x) < kNoOvershoot && std::fabs(needed.y) < kNoOvershoot) return false;
    if (instant) {
        // A spring still running would go on pulling after the jump.
        if (Handle<SpringPanel> spring = object().get<SpringPanel>()) spring->setEnabled(false);
        moveRelative(needed);
    } else {
        SpringPanel::begin(object(), object().localPosition() + glm::vec3(needed, 0.0f));
    }
    return true;
}

void ScrollView::resetPosition() {
    stopMomentum();
    if (Handle<SpringPanel> spring = object().get<SpringPanel>()) spring->setEnabled(false);
    Handle<Panel> panel = object().get<Panel>();
    const glm::vec4 content = contentBounds();
    if (!panel || content.x > content.z) return;
    const glm::vec4 window = panel->localClipRect();
    // Matches the left edges and the top edges; moveRelative() drops the axis that doesn't scroll.
    const glm::vec2 start(window.x - content.x, window.w - content.w);
    moveRelative(start * glm::vec2(object().localScale()));
}

void ScrollView::press() {
    if (!isActiveAndEnabled() || (disableIfFits_ && fits())) return;
    pressed_ = true;
    dragged_ = false;
    last_ = pointerInParent();
    // Kept in screen px for the drag threshold, unlike last_, which is in the parent's units.
    pressedAt_ = Input::pointer();
    velocity_ = glm::vec2(0.0f);
    if (Handle<SpringPanel> spring = object().get<SpringPanel>()) spring->setEnabled(false);
}

void ScrollView::release() {
    pressed_ = false;
    // The spring takes over from here, and leftover speed would push against it.
    if (restrict_ && restrictWithinBounds()) stopMomentum();
    onDragFinished.run(&object(), "onDragFinished");
}

void ScrollView::onDisable() {
    // A drag cut short this way doesn't run onDragFinished.
    pressed_ = false;
    stopMomentum();
}

void ScrollView::update() {
    const float dt = Time::unscaledDelta();
    // Also keeps the speed below from being divided by zero.
    if (dt <= 0.0f) return;
    if (pressed_) {
        const glm::vec2 at = pointerInParent();
        glm::vec2 delta = constrain(at - last_);
        last_ = at;
        if (glm::length(Input::pointer() - pressedAt_) > kDragThreshold) dragged_ = true;
        if (restrict_) {
            // Pulled further past an end, the content follows only part of the way.
            const glm::vec2 back = overshoot();
            // Opposite signs mean moving further out: with back 50 and delta -10 the content moves
            // -5, while +10 towards the window counts in full.
            for (int i = 0; i < 2; ++i)
                if (std::fabs(back[i]) > kNoOvershoot && back[i] * delta[i] < 0.0f)
                    delta[i] *= kPastEndResistance;
        }
        moveRelative(delta);
        // Half old speed, half new: from 100, a move of 10 in 0.02 s (500) gives 300, so one jerky
        // frame doesn't set the flick alone.
        velocity_ = velocity_ * (1.0f - kSpeedSmoothing) + (delta / dt) * kSpeedSmoothing;
        if (!Input::pointerHeld()) release();
        return;
    }
    if (velocity_ == glm::vec2(0.0f)) return;
    moveRelative(velocity_ * dt);
    // The decay follows elapsed time, not the frame count: 0.1 s leaves exp(-0.6), about 55%,
    // whether in one frame or two.
    velocity_ *= std::exp(-kDamping * dt);
    if (glm::length(velocity_) < kStopSpeed) stopMomentum();
    if (restrict_ && restrictWithinBounds()) stopMomentum();
}

}  // namespace qm
