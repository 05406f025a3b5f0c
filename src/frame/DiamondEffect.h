#pragma once
// A diamond gain or loss shown as a label ("+3" or "-3") that floats 120 px up or down in a second and goes;
// the change itself is applied at once.

#include "engine/Component.h"

class DiamondEffect : public qm::Component {
  public:
    static constexpr float kRise = 120.0f;
    static constexpr float kSeconds = 1.0f;

    void SetData(int count, bool add);
};
