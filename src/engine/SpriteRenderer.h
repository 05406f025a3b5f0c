#pragma once
// Draws one sprite at its object's origin (its pivot), at the sprite's own pixels a unit: tinted, mirrored,
// or nine-sliced over a chosen size.

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace qm {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Straight colour multiplied into the picture; alpha 0 hides it.
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& color);
    // Mirrored about the pivot.
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    // Nine-sliced to this size in local units (the sprite's borders keep their size); unset draws it plainly.
    const std::optional<glm::vec2>& slicedSize() const { return slicedSize_; }
    void setSlicedSize(std::optional<glm::vec2> size) { slicedSize_ = size; }

    // The untrimmed picture's rectangle in local units, around the pivot: min x, min y, max x, max y.
    glm::vec4 localRect() const;
    // The picture's rectangle on the screen, px from the top left (x, y, width, height), as the last active
    // camera that sees its layer draws it; all zero when none does.
    glm::vec4 screenRect() const;

    void draw(DrawList& list, const RenderView& view) override;

  private:
    SpritePtr sprite_;
    glm::vec4 color_{1.0f};
    uint32_t packed_ = 0xFFFFFFFFu;  // color_ premultiplied, as the vertices take it
    std::optional<glm::vec2> slicedSize_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace qm
