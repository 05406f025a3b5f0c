#pragma once
// A developer's frame-time overlay: keeps a smoothed frame time and writes it into its line at the top left
// of the screen, dark blue. It shows only while the developer setting "developerKeys" is on; otherwise it
// hides its line and does nothing.

#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Label;
}

class FPSDisplay : public qm::Component {
  public:
    static constexpr float kSmoothing = 0.1f;
    static constexpr glm::vec4 kColor{0.0f, 0.0f, 0.5f, 1.0f};
    float deltaTime = 0.0f;
    // The line it writes into; set by the builder.
    qm::Handle<qm::Label> line;

    void start() override;
    void update() override;
    // The line's rectangle (x, y, width, height) and font size on a W x H screen, integer arithmetic.
    static glm::ivec4 rect(int width, int height) { return {0, 0, width, height * 2 / 100}; }
    static int fontSize(int height) { return height * 2 / 50; }
    std::string text() const;
};
