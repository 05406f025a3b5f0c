#pragma once
// A circle collider: a radius in the object's local units around the offset. The object's larger scale on x
// or y sets its world radius, so it stays a circle under uneven scale.

#include "engine/Collider.h"

namespace qm {

class CircleCollider : public Collider {
  public:
    CircleCollider() = default;
    explicit CircleCollider(float radius, glm::vec2 offset = glm::vec2(0.0f)) : radius_(radius) {
        setOffset(offset);
    }

    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

    Shape worldShape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace qm
