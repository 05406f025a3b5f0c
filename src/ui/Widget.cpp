/*
 * Keeps a widget's triangles in local space and hands them to the draw list in screen space.
 * Setters that affect the shape mark it changed, and `geometry` refills the triangles when they
 * are next needed. `draw` works out alpha, tint and clip, drops widgets that cannot be seen, and
 * passes the rest to `emit`, which places a copy of the cached corners. The nearest panel, looked
 * up through a cached handle, feeds alpha, clipping and sorting order alike.
 */
#include "ui/Widget.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/Object.h"
#include "ui/Panel.h"

namespace qm {

namespace {

// Below this alpha a widget adds nothing worth drawing.
constexpr float kInvisibleAlpha = 1.0f / 512.0f;

// Rectangles are x, y, w, h. The comparisons are strict, so two that merely share an edge do not
// overlap.
bool overlaps(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// How far inside the soft edges of a clip rectangle a point is, 0 at the edge to 1 past the fading band.
float softFactor(glm::vec2 at, const glm::vec4& clip, glm::vec2 softness) {
    float factor = 1.0f;
    if (softness.x > 0.0f) {
        const float inside = std::min(at.x - clip.x, clip.x + clip.z - at.x);
        // With a softness of 20, a point 5 px inside the nearer edge gets 5 / 20 = 0.25; a point
        // outside is negative and clamps to 0. The two axes combine by the smaller factor, not the
        // product.
        factor = std::min(factor, std::clamp(inside / softness.x, 0.0f, 1.0f));
    }
    if (softness.y > 0.0f) {
        const float inside = std::min(at.y - clip.y, clip.y + clip.w - at.y);
        factor = std::min(factor, std::clamp(inside / softness.y, 0.0f, 1.0f));
    }
    return factor;
}

}  // namespace

void Widget::setSize(glm::vec2 size) {
    // Clamped before the comparison, so that repeating a negative size does not cause a rebuild.
    size = glm::max(size, glm::vec2(0.0f));
    if (size == size_) return;
    size_ = size;
    markChanged();
}

void Widget::setPivot(glm::vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    markChanged();
}

void Widget::setDepth(int depth) {
    depth_ = depth;
    refreshOrder();
}

void Widget::setColor(const glm::vec4& color) {
    // Alpha is left out of the comparison because it is applied at drawing time, so fading a
    // widget costs no rebuild.
    if (!tintsCorners() && glm::vec3(color) != glm::vec3(color_)) markChanged();
    color_ = color;
}

const std::vector<UiVertex>& Widget::geometry() {
    // Runs before the flag is tested, so a layout redone here can still mark the triangles
    // changed. The flag is cleared after `fill`, so a mark set inside `fill` is lost.
    prepare();
    if (changed_) {
        mesh_.clear();
        fill(mesh_);
        changed_ = false;
        ++rebuilds_;
    }
    return mesh_;
}

Panel* Widget::findPanel() const {
    // The cached panel stands while it is still above this object; a move to another parent finds anew.
    if (Panel* cached = panel_.get()) {
        const Handle<Object> owner = cached->objectHandle();
        for (Object* at = &object(); at; at = at->parent().get())
            if (at->handle() == owner) return cached;
    }
    panel_ = object().getInParent<Panel>();
    return panel_.get();
}

Handle<Panel> Widget::panel() const {
    // Called for its effect on `panel_`, which it refreshes.
    findPanel();
    return panel_;
}

float Widget::finalAlpha() const {
    const Panel* owner = findPanel();
    return color_.a * (owner ? owner->finalAlpha() : 1.0f);
}

void Widget::refreshOrder() {
    const Panel* owner = findPanel();
    // The band is -500 to 499. Under a panel of depth 2, a widget of depth 700 gets 2499, still
    // below 2500, the lowest order under a panel of depth 3. `depth_` itself stays unclamped.
    const int band = std::clamp(depth_, -kDepthBand / 2, kDepthBand / 2 - 1);
    setOrder((owner ? owner->depth() : 0) * kDepthBand + band);
}

glm::vec4 Widget::localRect() const {
    // A size of 100 with a pivot of 0.5 spans -50 to 50.
    const glm::vec2 low = -pivot_ * size_;
    return glm::vec4(low, low + size_);
}

std::array<glm::vec3, 4> Widget::worldCorners() const {
    const glm::vec4 r = localRect();
    const glm::mat4& toWorld = object().localToWorld();
    auto at = [&toWorld](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.w), at(r.z, r.w), at(r.z, r.y)};
}

glm::vec4 Widget::screenRect(const RenderView& view) const {
    // Starts inside out so that the first corner sets both bounds. The result encloses a rotated
    // widget too; there is no division by w, so the view matrix must be affine.
    glm::vec2 low(1e30f), high(-1e30f);
    for (const glm::vec3& corner : worldCorners()) {
        const glm::vec2 at(view.worldToScreen * glm::vec4(corner, 1.0f));
        low = glm::min(low, at), high = glm::max(high, at);
    }
    return glm::vec4(low, high - low);
}

void Widget::draw(DrawList& list, const RenderView& view) {
    prepare();
    const float alpha = finalAlpha();
    if (alpha <= kInvisibleAlpha) return;

    Paint paint;
    paint.localToScreen = view.worldToScreen * object().localToWorld();
    // A widget with its colours baked into the corners gets white here, or its colour would be
    // multiplied in twice.
    paint.tint = tintsCorners() ? glm::vec4(glm::vec3(color_), alpha) : glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    paint.screen = view.screen;
    glm::vec4 visible = view.screen;
    if (const Panel* owner = findPanel()) {
        if (auto clip = owner->screenClip(view)) {
            paint.clip = *clip;
            visible = *clip;
            if (owner->clipping() == Panel::Clipping::Soft) paint.softness = owner->clipSoftness();
        }
    }
    if (!overlaps(screenRect(view), visible)) return;

    // The default clip has a negative width, which stands for no clip at all.
    const bool clipped = paint.clip.z >= 0.0f;
    if (clipped) list.setClip(paint.clip);
    emit(list, paint);
    if (clipped) list.clearClip();
}

void Widget::emit(DrawList& list, const Paint& paint) {
    // Runs `prepare` a second time after `draw` did, so an override must bear repeated calls.
    geometry();
    std::shared_ptr<Texture> page = texture();
    if (mesh_.empty() || !page) return;
    const glm::vec2 uvFactor = uvScale();
    const bool soft = paint.softness.x > 0.0f || paint.softness.y > 0.0f;
    placed_.resize(mesh_.size());
    for (size_t i = 0; i < mesh_.size(); ++i) {
        const UiVertex& from = mesh_[i];
        const glm::vec2 at(paint.localToScreen * glm::vec4(from.position, 0.0f, 1.0f));
        glm::vec4 color = from.color * paint.tint;
        // Fading is worked out per corner and blended across each triangle, so large triangles
        // fade coarsely.
        if (soft) color.a *= softFactor(at, paint.clip, paint.softness);
        placed_[i] = Vertex{at, from.uv * uvFactor, packColor(color)};
    }
    list.triangles(page, placed_.data(), static_cast<int>(placed_.size()));
}

}  // namespace qm
