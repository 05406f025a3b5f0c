#pragma once
// Pieces that the mission-end, achievement and gift screens share beyond the common look: a root in the UI
// camera's space, a close button, a tick box and a star with its empty socket.

#include <glm/glm.hpp>

#include <string>

#include "engine/Handle.h"

namespace qm {
class Object;
class Toggle;
}  // namespace qm

namespace qm::scenes::missions::look {

inline constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// A root in the UI camera's space whose children are 1 px a unit, drawn under a panel of `depth`.
void uiRoot(Object& root, int depth);
// The red round close button in a dialog's corner.
Handle<Object> closeButton(Handle<Object> parent, glm::vec2 at);
// A tick box named `name` whose mark shows while it is on.
Handle<Toggle> tickBox(Handle<Object> parent, const std::string& name, glm::vec2 at, float size);
// An empty star socket with the star `name` over it (the star starts hidden).
Handle<Object> starInSocket(Handle<Object> parent, const std::string& name, glm::vec2 at, float size);

}  // namespace qm::scenes::missions::look
