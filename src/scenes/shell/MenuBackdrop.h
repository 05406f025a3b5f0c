#pragma once
// The title's living farm, drawn by the world camera: sky, hills, the windmill whose blades turn, fields, the
// barn, trees, fence and flowers as layers; drifting clouds, a butterfly, and the pig "heo" that trots and
// jumps. Built under "BackgroundMenu"/"back1", where the title menu finds the pig and the turning "Xoay".

#include <functional>

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::shell {

// `moved` runs when the foreground has slid into place.
Handle<Object> buildMenuBackdrop(std::function<void()> moved);

}  // namespace qm::scenes::shell
