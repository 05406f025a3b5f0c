#pragma once
// The harvests to make of one group: crops (the fields) or animals (cages and ponds). The count pair counts
// harvested cells.

#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Farm {

class HarverstFarm : public Common::ItemAbstract {
  public:
    static constexpr std::int32_t kCrops = 1;
    static constexpr std::int32_t kAnimals = 2;

    std::int32_t idField = 0;
    std::int32_t targetNumber = 0;

    HarverstFarm() = default;
    explicit HarverstFarm(std::int32_t id) : idField(id) {}

    std::int32_t getTarget() const override { return typeShow != 0 ? targetNumber : 0; }
    std::int32_t getType() const override { return idField; }
};

}  // namespace Assets::Scripts::Farm
