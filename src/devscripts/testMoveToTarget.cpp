/*
 * Moves x and y separately, so the axis with less way to go arrives first and waits there.
 */
#include "devscripts/testMoveToTarget.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace {

// The step is cut to the distance left, so it never overshoots: from -590 to -600 with `most` 16
// it moves 10. `most` must not be negative, or the bounds of the clamp would cross.
float toward(float from, float to, float most) {
    return from + std::clamp(to - from, -most, most);
}

}  // namespace

void testMoveToTarget::start() {
    targetposition = {-600.0f, -325.0f};
}

void testMoveToTarget::update() {
    const float most = kSpeed * qm::Time::delta();
    const glm::vec3 at = object().localPosition();
    const glm::vec3 moved{toward(at.x, targetposition.x, most), toward(at.y, targetposition.y, most), 0.0f};
    object().setLocalPosition(moved);
    qm::log::info("({}, {}, {})", moved.x, moved.y, moved.z);
}
