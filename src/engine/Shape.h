#pragma once
// A collider's outline in world space, and the two questions asked of outlines: does one hold a point, and do
// two overlap. Polygons may be concave; their corners go round in either direction.

#include <glm/glm.hpp>

#include <vector>

namespace qm {

struct Shape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    glm::vec2 centre{0.0f};          // circle
    float radius = 0.0f;             // circle
    std::vector<glm::vec2> corners;  // polygon

    static Shape circle(glm::vec2 centre, float radius);
    static Shape polygon(std::vector<glm::vec2> corners);

    bool contains(glm::vec2 point) const;
    bool overlaps(const Shape& other) const;
    // The smallest upright rectangle around the shape: min x, min y, max x, max y.
    glm::vec4 bounds() const;
};

}  // namespace qm
