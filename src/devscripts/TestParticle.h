#pragma once
// A developer's particle check: draws the particle system of its object on sorting layer "11", order 3.

#include "engine/Component.h"

class TestParticle : public qm::Component {
  public:
    static constexpr const char* kLayer = "11";
    static constexpr int kOrder = 3;

    void start() override;
};
