#pragma once
// What the developer components draw over a scene: plain boxes and lines of text placed by screen pixels
// (origin top left, as on the 1280 x 720 screen), under the scene's "UI Root". A scene without one shows
// nothing.

#include <string>

#include <glm/glm.hpp>

#include "engine/Handle.h"

namespace qm {
class Label;
class Object;
}  // namespace qm

class DevOverlay {
  public:
    // A line of text whose upper left corner is that of `rect` (x, y, width, height); the text is not
    // shrunk to the rectangle's height.
    static qm::Handle<qm::Label> line(const std::string& name, glm::ivec4 rect, int fontSize,
                                      const glm::vec4& color);
    // A grey box over `rect` with its caption centred in it.
    static qm::Handle<qm::Object> button(const std::string& name, glm::ivec4 rect,
                                         const std::string& caption);

  private:
    static qm::Handle<qm::Object> place(const std::string& name, glm::ivec4 rect);
};
