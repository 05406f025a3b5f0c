#pragma once
// A developer's shortcut for trying the factory before the farm can supply it: with the setting
// "developerKeys" on, the key M adds 20 of every material to the stock. It sits on the factory's slots
// object.

#include "engine/Component.h"

class FactoryDeveloperKeys : public qm::Component {
  public:
    static constexpr const char* kKey = "M";
    static constexpr int kAmount = 20;
    void update() override;
};
