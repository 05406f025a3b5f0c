#pragma once
// A developer's queue check: a press on its collider refreshes the production-queue popup "ProductQueue".

#include "engine/Component.h"

class testDequeue : public qm::Component {
  public:
    void onPointerDown() override;
};
