#pragma once
// One technology row: the town-text key of the upgradable object's name, the base price of an upgrade and
// its rise per level, and the product picture each next level unlocks (picture number = product id - 7;
// negative for none), for levels 2, 3 and 4.

#include <array>
#include <cstdint>
#include <string>

class Technogy {
  public:
    std::int32_t iD = 0;
    std::string name;
    std::int32_t cost = 0;
    std::int32_t deltaCost = 0;
    std::array<std::int16_t, 3> newProducts{};
};
