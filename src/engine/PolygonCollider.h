#pragma once
// A collider with an outline of corners in the object's local units, shifted by the offset; concave outlines
// are fine. Fewer than three corners take nothing.

#include <vector>

#include "engine/Collider.h"

namespace qm {

class PolygonCollider : public Collider {
  public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<glm::vec2> corners) : corners_(std::move(corners)) {}

    const std::vector<glm::vec2>& corners() const { return corners_; }
    void setCorners(std::vector<glm::vec2> corners) { corners_ = std::move(corners); }

    Shape worldShape() const override;

  private:
    std::vector<glm::vec2> corners_;
};

}  // namespace qm
