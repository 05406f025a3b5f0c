#pragma once
// One firework rocket of the result's celebration: after a random wait it rises a random height, then its
// three bursts open where it arrived and fade, and the rocket itself is gone.

#include "engine/Component.h"
#include "engine/Handle.h"

class PartcileResult : public qm::Component {
  public:
    static constexpr float kLowestRise = 500.0f;
    static constexpr float kHighestRise = 700.0f;
    static constexpr float kShortestWait = 0.2f;
    static constexpr float kLongestWait = 1.5f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kBurstSeconds = 1.2f;

    qm::Handle<qm::Object> PhaoBay;
    qm::Handle<qm::Object> Phao01, Phao02, Phao03;

    void start() override;

  private:
    void burst();
};
