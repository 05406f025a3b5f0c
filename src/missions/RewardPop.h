#pragma once
// The "+N" diamonds that rise from a claim button and fade: it credits the diamonds when it appears, so the
// balance and its store change in the frame of the claim, then floats up and destroys itself.

#include "engine/Component.h"

#include <cstdint>

class RewardPop : public qm::Component {
  public:
    static constexpr float kRise = 90.0f;
    static constexpr float kSeconds = 0.9f;

    // Shows "+" and `diamonds`; `credit` adds them to the balance at once.
    void SetData(std::int32_t diamonds, bool credit);
};
