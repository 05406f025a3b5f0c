#pragma once
// What the developer components draw over a scene: plain boxes with captions placed by screen pixels
// (origin top left, as on the 1280 x 720 screen), under the scene's "UI Root". A scene without one shows
// nothing.

#include <string>

#include <glm/glm.hpp>

#include "engine/Handle.h"

namespace qm {
class Object;
}  // namespace qm

class DevOverlay {
  public:
    // A grey box over `rect` with its caption centred in it.
    static qm::Handle<qm::Object> button(const std::string& name, glm::ivec4 rect,
                                         const std::string& caption);

  private:
    static qm::Handle<qm::Object> place(const std::string& name, glm::ivec4 rect);
};
