#pragma once
// A generic camera mover that nothing in the game refers to: it pans its camera while the primary pointer
// button is held, clamped to x in [-1.6, 1.6] and y in [-1.1, 1.1]. Zooming (the secondary button) and
// turning are never switched on, since the game has one pointer.

#include "engine/Component.h"

#include <glm/glm.hpp>

class CameraDragZoom : public qm::Component {
  public:
    static constexpr float kLimitX = 1.6f;
    static constexpr float kLimitY = 1.1f;

    float turnSpeed = 4.0f;
    float panSpeed = -1.0f;
    float zoomSpeed = 4.0f;
    glm::vec3 mouseOrigin{0.0f};
    bool isPanning = false;
    bool isRotating = false;
    bool isZooming = false;

    void update() override;
};
