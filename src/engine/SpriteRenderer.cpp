/*
 * Turns a sprite and its object's transform into a local rectangle and a screen placement, which
 * SliceGeometry makes into quads. The rectangle queries derive from the same pivot and size, in
 * local units or projected through a camera.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/SliceGeometry.h"

namespace qm {

void SpriteRenderer::setColor(const glm::vec4& color) {
    color_ = color;
    // Packed once here, so draw need not convert the colour every frame.
    packed_ = packColor(color);
}

void SpriteRenderer::draw(DrawList& list, const RenderView& view) {
    if (!sprite_ || packed_ == 0) return;
    const Sprite& sprite = *sprite_;
    const float unitsPerPixel = 1.0f / sprite.pixelsPerUnit;
    const ScreenPlacement place = ScreenPlacement::from(view.worldToScreen, object().localToWorld());
    // Mirroring turns the picture about its pivot, the object's origin; a sliced size keeps that pivot.
    const glm::vec2 size = slicedSize_ ? *slicedSize_ : sprite.size * unitsPerPixel;
    // A 200 by 100 px sprite at 100 pixels a unit with a central pivot gives (-1, -0.5, 1, 0.5);
    // flipping x swaps the -1 and the 1.
    const glm::vec4 rect = SliceGeometry::around(sprite.pivot, size, flipX_, flipY_);
    SliceGeometry::draw(list, sprite, place, rect, packed_, view.screen, slicedSize_.has_value(),
                        unitsPerPixel);
}

glm::vec4 SpriteRenderer::localRect() const {
    if (!sprite_) return glm::vec4(0.0f);
    glm::vec2 size = slicedSize_ ? *slicedSize_ : sprite_->size / sprite_->pixelsPerUnit;
    return SliceGeometry::around(sprite_->pivot, size);
}

glm::vec4 SpriteRenderer::screenRect() const {
    const Camera* shows = nullptr;
    // There is no early exit, so the last active camera in the list that sees the layer is the one
    // used.
    for (const Camera* camera : Camera::all())
        if (camera->isActiveAndEnabled() && camera->sees(object().layer())) shows = camera;
    if (!shows) return glm::vec4(0.0f);
    const glm::vec4 local = localRect();
    const glm::mat4& toWorld = object().localToWorld();
    const glm::vec2 a = shows->worldToScreen(glm::vec3(toWorld * glm::vec4(local.x, local.y, 0.0f, 1.0f)));
    const glm::vec2 b = shows->worldToScreen(glm::vec3(toWorld * glm::vec4(local.z, local.w, 0.0f, 1.0f)));
    // Position and size here, unlike the two corners of localRect. Projected corners may come in
    // either order: (300, 200) and (100, 260) give (100, 200, 200, 60).
    return {glm::min(a, b), glm::abs(b - a)};
}

}  // namespace qm
