#pragma once
// Where a machine of one type stands on one floor slot, in world units.

#include <glm/glm.hpp>

class PositionMachine {
  public:
    PositionMachine() = default;
    PositionMachine(float positionX, float positionY) : positionX(positionX), positionY(positionY) {}
    float positionX = 0.0f;
    float positionY = 0.0f;
    glm::vec2 Position() const { return {positionX, positionY}; }
};
