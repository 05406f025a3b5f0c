#pragma once
// A developer's overlay placement: keeps its object over the machine in `selectMachine` (nothing sets it),
// and `Display` shows it over a world point.

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Camera;
}

class TestPositionOverMachine : public qm::Component {
  public:
    // The screen height the overlay is laid out for.
    static constexpr float kLayoutHeight = 768.0f;
    static inline qm::Handle<qm::Object> selectMachine;

    void update() override;
    void Display(float x, float y, float z);

  private:
    // The world camera, and the one that sees this object.
    static qm::Camera* mainCamera();
    qm::Camera* ownCamera() const;
};
