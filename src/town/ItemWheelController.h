#pragma once
// One prize slot of the lucky wheel: the prize id it pays (7 to 22 a product, 23 to 29 the fixed prizes).

#include "engine/Component.h"

class ItemWheelController : public qm::Component {
  public:
    int iDItem = 0;
};
