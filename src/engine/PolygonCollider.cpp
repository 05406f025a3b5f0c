/*
 * Builds the outline afresh on each call, adding the offset before `toWorld` so that both are in
 * local units.
 */
#include "engine/PolygonCollider.h"

namespace qm {

Shape PolygonCollider::worldShape() const {
    std::vector<glm::vec2> world;
    world.reserve(corners_.size());
    for (glm::vec2 corner : corners_) world.push_back(toWorld(corner + offset()));
    return Shape::polygon(std::move(world));
}

}  // namespace qm
