/*
 * Gathers coloured, textured triangles into one vertex array and cuts it into batches, each a run
 * of vertices with one texture and one clip. Only the last batch can grow, which keeps the drawing
 * order. The current clip applies to whatever is added next, until clear() drops it with
 * everything else.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qm {
namespace {

constexpr int kQuadVertices = 6;

uint32_t channel(float value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool noClip(const glm::vec4& clip) {
    return clip.z < 0.0f || clip.w < 0.0f;
}

// Any two negative-sized rectangles mean no clip, so their differing numbers don't split a batch.
bool sameClip(const glm::vec4& a, const glm::vec4& b) {
    return (noClip(a) && noClip(b)) || a == b;
}

}  // namespace

// Red sits in the lowest byte, alpha in the highest: (1, 0.5, 0, 0.5) gives bytes 128, 64, 0, 128,
// so 0x80004080.
uint32_t packColor(const glm::vec4& straight) {
    const float a = std::clamp(straight.a, 0.0f, 1.0f);
    return channel(straight.r * a) | channel(straight.g * a) << 8 | channel(straight.b * a) << 16 |
           channel(a) << 24;
}

void DrawList::setClip(const glm::vec4& rect) {
    clip_ = rect;
}

void DrawList::clearClip() {
    clip_ = {0.0f, 0.0f, -1.0f, -1.0f};
}

DrawList::Batch& DrawList::batchFor(const std::shared_ptr<Texture>& texture) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && sameClip(last.clip, clip_)) return last;
    }
    Batch& made = batches_.emplace_back();
    made.texture = texture;
    made.clip = clip_;
    // The batch begins at the current end of the array, so callers must append their vertices
    // right after batchFor() and add the same number to count.
    made.first = static_cast<int>(vertices_.size());
    return made;
}

void DrawList::quad(const std::shared_ptr<Texture>& texture, const glm::vec2 corners[4], const glm::vec4& uv,
                    uint32_t color) {
    // A premultiplied colour of all zeros adds nothing to the screen.
    if (color == 0) return;
    Batch& batch = batchFor(texture);
    const Vertex tl{corners[0], {uv.x, uv.y}, color};
    const Vertex tr{corners[1], {uv.z, uv.y}, color};
    const Vertex br{corners[2], {uv.z, uv.w}, color};
    const Vertex bl{corners[3], {uv.x, uv.w}, color};
    const Vertex two[kQuadVertices] = {tl, tr, br, tl, br, bl};
    vertices_.insert(vertices_.end(), std::begin(two), std::end(two));
    batch.count += kQuadVertices;
}

void DrawList::triangles(const std::shared_ptr<Texture>& texture, const Vertex* vertices, int count) {
    if (count <= 0) return;
    Batch& batch = batchFor(texture);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    batch.count += count;
}

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
    clearClip();
}

}  // namespace qm
