/*
 * Finds the collider a press on the screen hits, and lists the pickable ones topmost first. Both
 * searches go through the drawing cameras from the last drawn down, skip colliders that are not
 * live or whose layer the camera doesn't see, and order the rest by `rankOf`. Filters sit in one
 * list for the whole program; `colliderAt` asks them, `pickable` does not.
 */
#include "engine/PressPicker.h"

#include <algorithm>
#include <tuple>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace qm {
namespace {

// Drawn later is on top: the sorting layer, the order in it, then creation, of the topmost renderer on the
// collider's object or, when it has none, on the nearest object above it that has one.
using Rank = std::tuple<int, int, uint64_t, uint64_t>;

// A collider without a renderer of its own borrows the rank of the nearest ancestor that has an
// enabled one. The owner's own order comes last, so two such children under one sprite can still
// be told apart.
Rank rankOf(const Collider& collider) {
    const Object& owner = collider.object();
    for (const Object* at = &owner; at; at = at->parent().get()) {
        const Renderer* top = nullptr;
        for (const auto& component : at->components()) {
            auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (!renderer || !renderer->enabled()) continue;
            // Tuples compare from the left: layer 1 with order 0 beats layer 0 with order 9.
            if (!top || std::tuple(renderer->sortingLayerRank(), renderer->order(), renderer->creation()) >
                            std::tuple(top->sortingLayerRank(), top->order(), top->creation()))
                top = renderer;
        }
        if (top) return {top->sortingLayerRank(), top->order(), top->creation(), owner.order()};
    }
    return {0, 0, 0, owner.order()};
}

// The cameras that draw now, the one drawn last first: its colliders lie on top.
std::vector<const Camera*> views() {
    std::vector<const Camera*> out;
    for (const Camera* camera : Camera::all())
        if (camera->isActiveAndEnabled()) out.push_back(camera);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<PressPicker::Filter>& filters() {
    // Built at the first call, so a filter can be added even while other statics are being set up.
    static std::vector<PressPicker::Filter> list;
    return list;
}

}  // namespace

void PressPicker::addFilter(Filter filter) {
    filters().push_back(std::move(filter));
}

bool PressPicker::accepted(const Collider& collider, glm::vec2 world) {
    // Without filters everything is accepted; the first refusal ends the search.
    for (const auto& filter : filters())
        if (!filter(collider, world)) return false;
    return true;
}

std::vector<Collider*> PressPicker::pickable() {
    std::vector<Collider*> out;
    for (const Camera* view : views()) {
        std::vector<std::pair<Rank, Collider*>> seen;
        for (Collider* collider : Collider::all()) {
            if (!collider->live() || !view->sees(collider->object().layer())) continue;
            // A collider seen by several cameras keeps its place under the topmost one.
            if (std::find(out.begin(), out.end(), collider) != out.end()) continue;
            seen.emplace_back(rankOf(*collider), collider);
        }
        std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [rank, collider] : seen) out.push_back(collider);
    }
    return out;
}

Collider* PressPicker::colliderAt(glm::vec2 screen) {
    for (const Camera* view : views()) {
        // Worked out per camera, as the same screen point can lie elsewhere in the world for each.
        glm::vec2 world(view->screenToWorld(screen));
        Collider* best = nullptr;
        Rank bestRank{};
        for (Collider* collider : Collider::all()) {
            if (!collider->live() || !view->sees(collider->object().layer())) continue;
            // Filters are asked only about colliders under the point, and one they refuse doesn't
            // hide those beneath it.
            if (!collider->contains(world) || !accepted(*collider, world)) continue;
            Rank rank = rankOf(*collider);
            // On equal ranks the collider met first stays.
            if (!best || rank > bestRank) {
                best = collider;
                bestRank = rank;
            }
        }
        // The first view with something under the pointer shields every view below it.
        if (best) return best;
    }
    return nullptr;
}

// Uses the topmost camera that sees the collider's layer and gives position and size, or all zeros
// if no camera does.
glm::vec4 PressPicker::screenRect(const Collider& collider) {
    for (const Camera* view : views()) {
        if (!view->sees(collider.object().layer())) continue;
        glm::vec4 bounds = collider.worldShape().bounds();
        glm::vec2 a = view->worldToScreen({bounds.x, bounds.y, 0.0f});
        glm::vec2 b = view->worldToScreen({bounds.z, bounds.w, 0.0f});
        // The conversion can swap which corner is lower: (10, 80) and (50, 20) become low (10, 20)
        // and high (50, 80), a size of 40 by 60.
        glm::vec2 low = glm::min(a, b);
        glm::vec2 high = glm::max(a, b);
        return {low, high - low};
    }
    return glm::vec4(0.0f);
}

}  // namespace qm
