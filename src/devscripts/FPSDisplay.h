#pragma once
// A developer's frame-time overlay: keeps a smoothed frame time and says where and how big its line is drawn.

#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"

class FPSDisplay : public qm::Component {
  public:
    static constexpr float kSmoothing = 0.1f;
    float deltaTime = 0.0f;

    void update() override;
    // The line's rectangle (x, y, width, height) and font size on a W x H screen, integer arithmetic.
    static glm::ivec4 rect(int width, int height) { return {0, 0, width, height * 2 / 100}; }
    static int fontSize(int height) { return height * 2 / 50; }
    std::string text() const;
};
