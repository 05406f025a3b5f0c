#pragma once
// Which collider a press at a screen point reaches. Cameras are asked from the one drawn last (the UI camera)
// down, and the first camera with a live collider under the point shields those below it. Within a camera the
// collider drawn on top wins: that of the topmost renderer on its object (or, with none, on the nearest
// object above it), by sorting layer, order in layer and creation, then the object made last.

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace qm {

class Camera;
class Collider;

class PressPicker {
  public:
    // The collider that takes a press at this screen point (px, origin top left), or none.
    static Collider* colliderAt(glm::vec2 screen);
    // Every live collider that a camera sees, topmost first.
    static std::vector<Collider*> pickable();
    // A collider's outline on the screen as [x, y, w, h] px, as its camera shows it; w = h = 0 when no camera
    // sees it.
    static glm::vec4 screenRect(const Collider& collider);

    // A rule of a higher layer that can refuse a press to a collider under the point, such as a clipping
    // panel that hides it. Every rule must accept.
    using Filter = std::function<bool(const Collider& collider, glm::vec2 world)>;
    static void addFilter(Filter filter);

  private:
    static bool accepted(const Collider& collider, glm::vec2 world);
};

}  // namespace qm
