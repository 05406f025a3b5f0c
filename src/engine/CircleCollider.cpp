/*
 * Builds the world circle afresh on each call; taking absolute scales keeps mirroring from turning
 * the radius negative.
 */
#include "engine/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace qm {

Shape CircleCollider::worldShape() const {
    glm::vec3 scale = object().lossyScale();
    float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    return Shape::circle(toWorld(offset()), radius_ * grow);
}

}  // namespace qm
