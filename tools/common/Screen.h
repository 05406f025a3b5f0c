#pragma once
// What the developer tools read off the screen: objects by the tail of their path, the labels that show, the
// objects that a tap would reach, and the line of JSON that the drive tool's `dump` prints.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::tools {

// True when `path` is `tail` or ends with "/" and `tail`.
bool pathEndsWith(std::string_view path, std::string_view tail);

// Active objects whose path ends with `tail`, oldest first.
std::vector<Handle<Object>> objectsAt(std::string_view tail);

struct SeenLabel {
    std::string path;
    std::string text;
    glm::vec4 rect{0.0f};  // screen px: x, y, w, h
};
// Labels with text that are active, not transparent, not squashed and at least partly on the screen.
std::vector<SeenLabel> visibleLabels();

struct SeenTappable {
    std::string path;
    glm::vec4 rect{0.0f};
    glm::vec2 middle{0.0f};
};
// Live colliders on the screen that take a press at their middle themselves, topmost first.
std::vector<SeenTappable> tappables();

// The screen point to press for `object`: the middle of its collider (or, without one, of its widget);
// throws ToolError when it has neither or when something else would take the press there.
glm::vec2 pressPoint(const Object& object);

// Where `object`'s origin shows on the screen (px, top left, y down), through the camera that draws it;
// throws ToolError when no camera sees it.
glm::vec2 screenPoint(const Object& object);

// The screen rectangle (px: x, y, w, h) of `object`'s live collider; none when it has none.
std::optional<glm::vec4> pressRect(const Object& object);

// {"scene":…, "labels":[{"path","text","rect"}], "tappable":[{"path","rect"}]} on one line.
std::string dumpJson(const std::string& scene);

}  // namespace qm::tools
