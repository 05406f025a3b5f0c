#pragma once
// A developer's movement check: glides its object toward (-600, -325) at most 1000 units a second on each
// axis, logging where it is.

#include <glm/glm.hpp>

#include "engine/Component.h"

class testMoveToTarget : public qm::Component {
  public:
    static constexpr float kSpeed = 1000.0f;
    glm::vec2 targetposition{0.0f};

    void start() override;
    void update() override;
};
