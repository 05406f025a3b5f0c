#pragma once
// The falling diamond of a payment: "-1" and its sound; when it has fallen (`DestroyPre`, an event of its
// animation) a finish-now payment completes the head product of the machine that was paid for, wherever its
// popup is by then. The diamond of a slot unlock completes nothing.

#include "engine/Component.h"
#include "engine/Handle.h"

class MachineController;

class DiamondController : public qm::Component {
  public:
    static constexpr const char* kSound = "Kim cuong roi xuong";

    qm::Handle<qm::Object> Diamond;
    // The machine a finish-now payment was made for; empty for a slot unlock.
    qm::Handle<MachineController> machinePaid;
    bool isLanded = false;

    void start() override;
    void DestroyPre();
    void Destroy();
};
