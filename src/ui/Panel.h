#pragma once
// A group of widgets drawn together: its depth orders them before their own depths, its alpha fades all of
// them, and its clip rectangle (in the panel object's local space) cuts them, hard or with soft edges. Panels
// nest: alpha multiplies and clip rectangles intersect. A scroll view moves the panel's object and shifts the
// clip offset the other way, so the content moves while the clipped window stays put on the screen.

#include <glm/glm.hpp>

#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {

class Object;
struct RenderView;

class Panel : public Component {
  public:
    enum class Clipping { None, Hard, Soft };

    int depth() const { return depth_; }
    // Re-orders every widget that belongs to this panel.
    void setDepth(int depth);
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    // Tweens of a panel's alpha go through its colour, as for widgets; only alpha is kept.
    glm::vec4 color() const { return glm::vec4(1.0f, 1.0f, 1.0f, alpha_); }
    void setColor(const glm::vec4& color) { alpha_ = color.a; }
    float finalAlpha() const;

    Clipping clipping() const { return clipping_; }
    void setClipping(Clipping clipping) { clipping_ = clipping; }
    // Centre and size of the clip rectangle before the offset, local units.
    glm::vec4 clipRegion() const { return region_; }
    void setClipRegion(glm::vec2 centre, glm::vec2 size) { region_ = glm::vec4(centre, size); }
    glm::vec2 clipOffset() const { return offset_; }
    void setClipOffset(glm::vec2 offset) { offset_ = offset; }
    glm::vec2 clipSoftness() const { return softness_; }
    void setClipSoftness(glm::vec2 softness) { softness_ = softness; }

    // The clip rectangle in local units with the offset applied: min x, min y, max x, max y.
    glm::vec4 localClipRect() const;
    // Where drawing under this panel is cut on the screen (x, y, w, h px), intersected with the panels above;
    // nothing when no panel up the chain clips.
    std::optional<glm::vec4> screenClip(const RenderView& view) const;
    // Whether a world point falls inside every clip rectangle up the chain (for taking presses).
    bool containsWorld(glm::vec3 world) const;
    // Whether the pointer, as the camera that sees `object` places it, lies inside every clip rectangle above
    // the object: a control scrolled out of its window takes no press.
    static bool showsPointer(const Object& object);
    // The next panel up the hierarchy.
    Handle<Panel> parentPanel() const;

    void onEnable() override;

  private:
    int depth_ = 0;
    float alpha_ = 1.0f;
    Clipping clipping_ = Clipping::None;
    glm::vec4 region_{0.0f, 0.0f, 300.0f, 200.0f};
    glm::vec2 offset_{0.0f};
    glm::vec2 softness_{0.0f};
};

}  // namespace qm
