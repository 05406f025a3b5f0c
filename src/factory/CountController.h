#pragma once
// The price label under a machine button of the slot ring.

#include "engine/Component.h"

class CountController : public qm::Component {
  public:
    int costMachine = 0;
    void start() override;
    void Destroy();
};
