/*
 * Builds the world polygon from the four local corners, counter-clockwise with y up: a 2 x 1 box
 * without offset starts at (-1, -0.5).
 */
#include "engine/BoxCollider.h"

namespace qm {

Shape BoxCollider::worldShape() const {
    glm::vec2 half = size_ * 0.5f;
    glm::vec2 at = offset();
    return Shape::polygon({toWorld(at + glm::vec2(-half.x, -half.y)),
                           toWorld(at + glm::vec2(half.x, -half.y)), toWorld(at + glm::vec2(half.x, half.y)),
                           toWorld(at + glm::vec2(-half.x, half.y))});
}

}  // namespace qm
