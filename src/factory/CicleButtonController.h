#pragma once
// The highlight circle under an open ring: a tap on it closes the ring and the queue popup.

#include "engine/Component.h"

class CicleButtonController : public qm::Component {
  public:
    void update() override;
    void onPointerUp() override;
};
