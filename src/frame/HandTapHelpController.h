#pragma once
// The tap-and-hold hint of the factory's first tutorial: a hand that presses and keeps pressing, with the
// words "tap and hold" in the current language above it in the factory's bitmap font.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Tolvan {
class Label;
}

class HandTapHelpController : public qm::Component {
  public:
    static constexpr const char* kTextKey = "TAPANDHOLD";
    static constexpr const char* kLayer = "12";
    static constexpr int kOrder = 1;
    static constexpr float kSpace = 10.0f;

    qm::Handle<Tolvan::Label> tapAndHoldLabel;

    void start() override;
};
