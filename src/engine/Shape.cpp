/*
 * Answers containment and overlap for circles and polygons by picking a test from the kinds of the
 * shapes. Polygon tests walk the outline edge by edge, pairing corner `i` with the one before it,
 * `j`, which starts at the last corner so that the closing edge is included. Polygons with fewer
 * than three corners contain and overlap nothing.
 */
#include "engine/Shape.h"

#include <algorithm>

namespace qm {
namespace {

// Positive when `b` points counter-clockwise of `a` with y up, negative when clockwise, 0 when
// they are parallel.
float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Even-odd rule, which holds for concave outlines too. A point on an edge may fall either way.
bool polygonContains(const std::vector<glm::vec2>& corners, glm::vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        glm::vec2 a = corners[i];
        glm::vec2 b = corners[j];
        // Only edges with ends on different sides of the point's height count. That rules out
        // level edges, so the division below never has a zero divisor, and a corner shared by two
        // edges is not counted twice.
        if ((a.y > point.y) != (b.y > point.y)) {
            float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            // Counts crossings to the right of the point. For a square from 0 to 2 and the point
            // (1, 1), only the edge at x = 2 flips `inside`, giving true.
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

// Segments that touch count as crossing.
bool segmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    // The signs tell on which side of one segment's line the other's ends lie; a proper crossing
    // needs opposite signs in both pairs.
    float d1 = cross(b - a, c - a);
    float d2 = cross(b - a, d - a);
    float d3 = cross(d - c, a - c);
    float d4 = cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    // A zero means that end lies on the other segment's line, and the box test then decides
    // whether it is within the segment. This catches touching ends and overlapping collinear
    // segments.
    return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
           (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b));
}

float distanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    glm::vec2 along = b - a;
    float length2 = glm::dot(along, along);
    // `t` is the nearest place along the segment, held to its ends: for (3, 1) against (0, 0)-(2,
    // 0) it is 6 / 4, clamped to 1. A segment of no length is treated as the point `a`.
    float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, along) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (a + t * along));
}

// Two simple polygons overlap when an edge of one crosses an edge of the other, or when one lies wholly
// inside the other. Unlike a separating-axis test this also holds for concave outlines.
bool polygonsOverlap(const std::vector<glm::vec2>& p, const std::vector<glm::vec2>& q) {
    if (p.size() < 3 || q.size() < 3) return false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        for (size_t k = 0, l = q.size() - 1; k < q.size(); l = k++)
            if (segmentsCross(p[j], p[i], q[l], q[k])) return true;
    // With no edges crossing, the outlines are either apart or nested, so testing one corner of
    // each is enough.
    return polygonContains(p, q.front()) || polygonContains(q, p.front());
}

bool circlePolygonOverlap(const Shape& circle, const std::vector<glm::vec2>& corners) {
    if (corners.size() < 3) return false;
    // Needed for a circle wholly inside the polygon, too far from the edges for the distance test
    // to notice.
    if (polygonContains(corners, circle.centre)) return true;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        if (distanceToSegment(circle.centre, corners[j], corners[i]) <= circle.radius) return true;
    return false;
}

}  // namespace

Shape Shape::circle(glm::vec2 centre, float radius) {
    Shape made;
    made.kind = Kind::Circle;
    made.centre = centre;
    made.radius = radius;
    return made;
}

Shape Shape::polygon(std::vector<glm::vec2> corners) {
    Shape made;
    made.kind = Kind::Polygon;
    made.corners = std::move(corners);
    return made;
}

bool Shape::contains(glm::vec2 point) const {
    if (kind == Kind::Circle) return glm::length(point - centre) <= radius;
    return corners.size() >= 3 && polygonContains(corners, point);
}

bool Shape::overlaps(const Shape& other) const {
    if (kind == Kind::Circle && other.kind == Kind::Circle)
        return glm::length(centre - other.centre) <= radius + other.radius;
    if (kind == Kind::Circle) return circlePolygonOverlap(*this, other.corners);
    if (other.kind == Kind::Circle) return circlePolygonOverlap(other, corners);
    return polygonsOverlap(corners, other.corners);
}

glm::vec4 Shape::bounds() const {
    if (kind == Kind::Circle) return {centre - radius, centre + radius};
    // An empty polygon gives a zero rectangle at the world origin.
    if (corners.empty()) return glm::vec4(0.0f);
    glm::vec2 low = corners.front();
    glm::vec2 high = corners.front();
    for (glm::vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

}  // namespace qm
