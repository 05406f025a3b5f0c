#pragma once
// The sell button of a machine ring (from mission 4 on): it opens the sell confirmation unless the machine is
// broken, and closes the ring and the queue popup.

#include "engine/Component.h"
#include "engine/Handle.h"

class ButtonSellMachineController : public qm::Component {
  public:
    static constexpr float kPressedScale = 2.2f;
    static constexpr float kScale = 2.0f;

    qm::Handle<qm::Object> UIRoot;

    void ControlDownButton();
    void ControlUpButton();
    void onPointerDown() override { ControlDownButton(); }
    void onPointerUp() override { ControlUpButton(); }
};
