#pragma once
// Base of everything the UI draws: a rectangle of a size around a pivot in its object's local space (1 unit a
// pixel under the UI root), a colour and alpha, and a depth. Alpha is multiplied by the alpha of every panel
// above it, and the panel's clip rectangle cuts it. Drawing order is the panel's depth, then the widget's.
// A widget rebuilds its triangles only when something about them changed; moving it only re-places them.

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "platform/Vertex.h"

namespace qm {

class Panel;
class Texture;

// A corner of a widget's triangles in its object's local space; the colour is straight, before tinting.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color{1.0f};
};

class Widget : public Renderer {
  public:
    // Depths of widgets under one panel stay within this band, so that panel depth always decides first.
    static constexpr int kDepthBand = 1000;

    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);
    // Where the object's origin lies in the rectangle: (0, 0) bottom left, (1, 1) top right.
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 pivot);
    int depth() const { return depth_; }
    void setDepth(int depth);

    glm::vec4 color() const { return color_; }
    void setColor(const glm::vec4& color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { setColor(glm::vec4(glm::vec3(color_), alpha)); }
    // Alpha as drawn: own alpha times that of every panel above.
    float finalAlpha() const;

    // The nearest panel at or above this object, if any.
    Handle<Panel> panel() const;
    // The rectangle in local units: min x, min y, max x, max y.
    glm::vec4 localRect() const;
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> worldCorners() const;
    // The rectangle on the screen (px, origin top left): x, y, w, h.
    glm::vec4 screenRect(const RenderView& view) const;

    // Sorting order from the panel's depth and this depth; panels call it when their depth changes.
    void refreshOrder();
    // The triangles must be made again before the next draw.
    void markChanged() { changed_ = true; }
    // How many times the triangles were made, for checking that unchanged widgets are left alone.
    int rebuilds() const { return rebuilds_; }
    // The triangles in local space, made again first if something changed.
    const std::vector<UiVertex>& geometry();

    void draw(DrawList& list, const RenderView& view) override;
    void onEnable() override { refreshOrder(); }

  protected:
    // What one drawing of the widget works with.
    struct Paint {
        glm::mat4 localToScreen{1.0f};
        glm::vec4 tint{1.0f};                      // the widget's colour with its final alpha
        glm::vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};  // screen px; none when w < 0
        glm::vec2 softness{0.0f};                  // px of fading inside the clip's edges
        glm::vec4 screen{0.0f};
    };
    // Adds the widget to the list. By default it draws the triangles that `fill` made.
    virtual void emit(DrawList& list, const Paint& paint);
    // The texture the triangles sample; nothing is drawn without one.
    virtual std::shared_ptr<Texture> texture() = 0;
    // Adds the triangles (three corners each) in local space; uv as `uvScale` expects.
    virtual void fill(std::vector<UiVertex>& triangles) = 0;
    // Multiplies the uv of the filled corners at drawing time: label glyphs keep pixel uv, since their atlas
    // page may grow.
    virtual glm::vec2 uvScale() { return glm::vec2(1.0f); }
    // Called before the triangles are used, so that a widget can redo its layout lazily.
    virtual void prepare() {}
    // Whether the colour multiplies the corners' own colours; a widget that bakes its colours into the
    // corners (a label with an outline) takes only the alpha, and is rebuilt when the colour changes.
    virtual bool tintsCorners() const { return true; }

  private:
    Panel* findPanel() const;

    glm::vec2 size_{100.0f};
    glm::vec2 pivot_{0.5f};
    int depth_ = 0;
    glm::vec4 color_{1.0f};
    std::vector<UiVertex> mesh_;
    std::vector<Vertex> placed_;
    bool changed_ = true;
    int rebuilds_ = 0;
    mutable Handle<Panel> panel_;
};

}  // namespace qm
