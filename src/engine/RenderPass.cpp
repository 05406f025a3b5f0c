/*
 * Keeps one sorted list of renderer pointers between frames and walks it once for each active
 * camera, so a renderer that two cameras see is asked to draw twice. render() settles the
 * background first, then collect() refreshes the order and fills the draw list, and submit() turns
 * its batches into draw calls. The list is copied again from the registry when its version moves,
 * which is also how destroyed renderers leave it before their pointers are used.
 */
#include "engine/RenderPass.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "platform/Display.h"

namespace qm {
namespace {

// Creation numbers differ, so two renderers never tie and the unstable std::sort has just one
// possible result.
bool drawsBefore(const Renderer* a, const Renderer* b) {
    if (a->sortingLayerRank() != b->sortingLayerRank()) return a->sortingLayerRank() < b->sortingLayerRank();
    if (a->order() != b->order()) return a->order() < b->order();
    return a->creation() < b->creation();
}

}  // namespace

void RenderPass::refreshOrder() {
    if (!known_ || version_ != Renderer::allVersion()) {
        sorted_ = Renderer::all();
        version_ = Renderer::allVersion();
        known_ = true;
    }
    // Layers and orders change rarely: checking the order costs one pass, sorting only when it is broken.
    if (std::is_sorted(sorted_.begin(), sorted_.end(), drawsBefore)) return;
    std::sort(sorted_.begin(), sorted_.end(), drawsBefore);
    ++sorts_;
}

void RenderPass::collectCamera(const Camera& camera, DrawList& list) {
    const RenderView view = camera.view();
    for (Renderer* renderer : sorted_) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Object& object = renderer->object();
        if (!camera.sees(object.layer())) continue;
        // Each renderer starts unclipped; a clipped one sets its own clip.
        list.clearClip();
        Lifecycle::guard(&object, "draw", [&] { renderer->draw(list, view); });
    }
    list.clearClip();
}

void RenderPass::collect(DrawList& list) {
    list.clear();
    refreshOrder();
    for (const Camera* camera : Camera::all())
        if (camera->isActiveAndEnabled()) collectCamera(*camera, list);
}

void RenderPass::render(Display& display) {
    glm::vec3 background = kNoCameraColor;
    for (const Camera* camera : Camera::all())
        if (camera->isActiveAndEnabled() && camera->clearColor()) {
            // The first active camera with a clear colour decides; the colours of later ones are
            // not looked at.
            background = *camera->clearColor();
            break;
        }
    display.clear(background);
    collect(list_);
    submit(list_, display);
}

void RenderPass::submit(const DrawList& list, Display& display) {
    // All batches share one vertex array, and each finds its part by the index of its first
    // vertex.
    const Vertex* vertices = list.vertices().data();
    for (const DrawList::Batch& batch : list.batches())
        display.drawTriangles(batch.texture.get(), vertices + batch.first, batch.count, batch.clip);
}

}  // namespace qm
