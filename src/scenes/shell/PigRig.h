#pragma once
// The title's pig as a cut-out figure: body, head, ears, four legs and a tail, each turning about its joint,
// under "lon", whose animator trots and, on the trigger "nhay", jumps.

#include <glm/glm.hpp>

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::shell {

// Builds the pig "heo" under `parent`, standing on the ground point `at` (world units), facing left.
Handle<Object> buildPig(Handle<Object> parent, glm::vec2 at);

}  // namespace qm::scenes::shell
