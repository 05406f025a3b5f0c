#pragma once
// The falling money of a machine purchase: shows minus the price paid, then its animation ends it.

#include "engine/Component.h"

class CoinsFallController : public qm::Component {
  public:
    int value = 0;
    void start() override;
    void Destroy();
};
