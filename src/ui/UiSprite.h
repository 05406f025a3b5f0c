#pragma once
// A picture from an atlas laid over the widget's rectangle: stretched, nine-sliced (borders keep their pixel
// size), filled part way (left to right, bottom to top, or round like a clock hand, for bars and timers), or
// tiled at its own size.

#include "engine/Sprite.h"
#include "ui/Widget.h"

namespace qm {

class UiSprite : public Widget {
  public:
    enum class Type { Simple, Sliced, Filled, Tiled };
    enum class FillDirection { Horizontal, Vertical, Radial };

    UiSprite() = default;
    explicit UiSprite(SpritePtr sprite, Type type = Type::Simple);

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite);
    Type type() const { return type_; }
    void setType(Type type);
    FillDirection fillDirection() const { return fillDirection_; }
    void setFillDirection(FillDirection direction);
    // 0..1 of the picture shown when filled.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // Fill from the other end (right to left, top to bottom, anticlockwise).
    bool invertFill() const { return invertFill_; }
    void setInvertFill(bool invert);
    // The widget takes the picture's own size.
    void makePixelPerfect();

  protected:
    std::shared_ptr<Texture> texture() override;
    void fill(std::vector<UiVertex>& triangles) override;
    void emit(DrawList& list, const Paint& paint) override;

  private:
    // The trimmed picture's rectangle in local units (x0, y0, x1, y1) and its uv (u0, v0 top, u1, v1 bottom).
    glm::vec4 trimmedRect() const;
    void fillBar(std::vector<UiVertex>& triangles, const glm::vec4& rect) const;
    void fillRadial(std::vector<UiVertex>& triangles, const glm::vec4& rect) const;
    void fillTiles(std::vector<UiVertex>& triangles) const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    float fillAmount_ = 1.0f;
    bool invertFill_ = false;
};

}  // namespace qm
