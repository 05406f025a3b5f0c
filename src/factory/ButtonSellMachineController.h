#pragma once
// The sell button of a machine ring (from mission 4 on): it opens the sell confirmation unless the machine is
// broken, and closes the ring and the queue popup.

#include "engine/Component.h"
#include "engine/Handle.h"

class ButtonSellMachineController : public qm::Component {
  public:
    static constexpr float kPressedScale = 2.2f;
    static constexpr float kScale = 2.0f;
    // The fourth mission's tutorial sells a machine: the press at this step, the release at the next.
    static constexpr int kTutorialMission = 4;
    static constexpr int kPressStep = 2;
    static constexpr float kCircleScale = 0.3f;

    qm::Handle<qm::Object> UIRoot;

    void ControlDownButton();
    void ControlUpButton();
    void start() override;
    void onPointerDown() override { ControlDownButton(); }
    void onPointerUp() override { ControlUpButton(); }
};
