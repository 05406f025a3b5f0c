#pragma once
// How deep the farm's pictures lie: what stands lower on the screen is nearer and drawn later, so a depth
// follows the height of a thing's foot. Grounds lie flat under everything that stands.

#include "engine/Object.h"

namespace farm {

inline constexpr int kBackdropDepth = -480;
inline constexpr int kGroundDepth = -300;
inline constexpr int kStandingAbove = 0;
inline constexpr int kMarkerDepth = 380;
inline constexpr int kMenuDepth = 420;

// The depth of something standing with its foot at height `y` (px of the farm).
int depthAt(float y);
// Adds `base` to the depth of every picture under `object`, keeping their order.
void stackDepths(qm::Object& object, int base);

}  // namespace farm
