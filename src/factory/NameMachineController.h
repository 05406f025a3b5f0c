#pragma once
// The machine's name on its queue popup.

#include "engine/Component.h"

class NameMachineController : public qm::Component {
  public:
    void start() override;
};
