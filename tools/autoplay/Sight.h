#pragma once
// What a campaign player sees: where an object stands on the screen, whether something by a name is shown,
// and the things a tap would reach whose path ends in a name.

#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "common/Screen.h"
#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::autoplay {

class Sight {
  public:
    // The screen point of an object: the middle of what takes its presses, else its place under its camera;
    // nothing when no camera shows it or it lies off the screen.
    static std::optional<glm::vec2> pointOf(const Object& object);
    // Where the object's own place lies on the screen under the topmost camera that shows it.
    static std::optional<glm::vec2> projected(const Object& object);
    // The first shown object whose path ends with `tail`.
    static Handle<Object> shown(std::string_view tail);
    // The tappable things whose path ends with `tail`, topmost first.
    static std::vector<tools::SeenTappable> tappable(std::string_view tail);
    // The first tappable thing whose path ends with any of `tails`, tried in their order.
    static std::optional<tools::SeenTappable> firstTappable(std::initializer_list<std::string_view> tails);
};

}  // namespace qm::autoplay
