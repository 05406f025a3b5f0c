/*
 * Resolves what nested panels do to the widgets and presses below them. Alpha, clip rectangle and
 * hit test are worked out on each call by climbing parentPanel(), so a change high in the chain
 * takes effect without being passed down. Draw order is the exception: setDepth() and onEnable()
 * push it by calling refreshOrder() on the widgets below.
 */
#include "ui/Panel.h"

#include "engine/Collider.h"
#include "engine/PressPicker.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "ui/Widget.h"

namespace qm {

namespace {

// The screen rectangle round the four corners of a local rectangle.
glm::vec4 toScreen(const glm::mat4& localToScreen, const glm::vec4& rect) {
    // Low and high start inverted, so the first corner sets both. A rotated panel yields the
    // upright box round it, which is larger than its own rectangle.
    glm::vec2 low(1e30f), high(-1e30f);
    for (glm::vec2 corner : {glm::vec2(rect.x, rect.y), glm::vec2(rect.x, rect.w), glm::vec2(rect.z, rect.y),
                             glm::vec2(rect.z, rect.w)}) {
        const glm::vec2 at(localToScreen * glm::vec4(corner, 0.0f, 1.0f));
        low = glm::min(low, at), high = glm::max(high, at);
    }
    return glm::vec4(low, high - low);
}

glm::vec4 intersect(const glm::vec4& a, const glm::vec4& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // Rectangles that don't meet get a width or height of 0, not a negative one.
    return glm::vec4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

}  // namespace

void Panel::setDepth(int depth) {
    if (depth_ == depth) return;
    depth_ = depth;
    for (auto& widget : object().getAllInChildren<Widget>(true)) widget->refreshOrder();
}

void Panel::onEnable() {
    // A control scrolled out of its clipping window takes no press, and so shields nothing under it.
    static const bool filtering = [] {
        // The static initialiser runs once, so one filter serves every panel. It captures nothing
        // and looks up the collider's panel at the time of the press.
        PressPicker::addFilter([](const Collider& collider, glm::vec2 world) {
            Handle<Panel> panel = collider.object().getInParent<Panel>();
            return !panel || panel->containsWorld(glm::vec3(world, 0.0f));
        });
        return true;
    }();
    (void)filtering;
    for (auto& widget : object().getAllInChildren<Widget>(true)) widget->refreshOrder();
}

bool Panel::showsPointer(const Object& object) {
    Handle<Panel> panel = object.getInParent<Panel>();
    if (!panel) return true;
    // The first active camera that sees the layer decides; with none, the control counts as shown.
    for (const Camera* camera : Camera::all())
        if (camera->isActiveAndEnabled() && camera->sees(object.layer()))
            return panel->containsWorld(camera->screenToWorld(Input::pointer()));
    return true;
}

Handle<Panel> Panel::parentPanel() const {
    // Begins at the object's parent, so that a panel can't find itself and the climb up the chain
    // comes to an end.
    Object* above = object().parent().get();
    return above ? above->getInParent<Panel>() : Handle<Panel>();
}

float Panel::finalAlpha() const {
    float result = alpha_;
    for (Handle<Panel> at = parentPanel(); at; at = at->parentPanel()) result *= at->alpha_;
    return result;
}

glm::vec4 Panel::localClipRect() const {
    // With the default region of 300 by 200 and an offset of (0, -50), this gives (-150, -150,
    // 150, 50).
    const glm::vec2 centre = glm::vec2(region_.x, region_.y) + offset_;
    const glm::vec2 half = glm::vec2(region_.z, region_.w) * 0.5f;
    return glm::vec4(centre - half, centre + half);
}

std::optional<glm::vec4> Panel::screenClip(const RenderView& view) const {
    std::optional<glm::vec4> above;
    if (Handle<Panel> parent = parentPanel()) above = parent->screenClip(view);
    if (clipping_ == Clipping::None) return above;
    const glm::vec4 own = toScreen(view.worldToScreen * object().localToWorld(), localClipRect());
    return above ? intersect(*above, own) : own;
}

bool Panel::containsWorld(glm::vec3 world) const {
    if (clipping_ != Clipping::None) {
        // The point is taken into the panel's own space, so a rotated window is tested exactly,
        // where screenClip() uses the box round it. Points on the edge count as inside.
        const glm::vec2 local(object().worldToLocal() * glm::vec4(world, 1.0f));
        const glm::vec4 rect = localClipRect();
        if (local.x < rect.x || local.x > rect.z || local.y < rect.y || local.y > rect.w) return false;
    }
    Handle<Panel> parent = parentPanel();
    return !parent || parent->containsWorld(world);
}

}  // namespace qm
