#pragma once
// The product icon that flies from a bought supermarket tile to the HUD's storage button: it swells for a
// moment, then travels there in equal steps while it shrinks, pulses the button and removes itself.

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class UiSprite;
}

class ProductEfectController : public qm::Component {
  public:
    static constexpr const char* kTemplate = "Town/PrefabsConmon/ProductEfect";
    static constexpr int kSteps = 35;
    static constexpr float kWait = 0.2f;
    static constexpr float kGrow = 3.0f;
    static constexpr float kShrink = 2.0f;
    static constexpr float kLargest = 200.0f;
    // The storage button, in the space of the popup's frame (1 px a unit, origin in the middle).
    static constexpr glm::vec2 kTarget{-570.0f, -300.0f};

    int IDProduct = 0;
    glm::vec2 targetPosition = kTarget;
    int maxStep = kSteps;
    int curStep = 0;
    glm::vec2 speed{0.0f};
    float timeWait = kWait;
    qm::Handle<qm::UiSprite> picture;

    void start() override;
    void update() override;
};
