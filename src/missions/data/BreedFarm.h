#pragma once
// One crop or animal of the mission (breed ids are the material ids 1 to 9): the cells that hold it ripe at
// start, and the harvests of it to make. The count pair counts its harvests.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Farm {

class BreedFarm : public Common::ItemAbstract {
  public:
    static constexpr std::int32_t kFirstBreed = 1;
    static constexpr std::int32_t kLastCrop = 4;   // 1 to 4 grow on fields
    static constexpr std::int32_t kLastCaged = 7;  // 5 to 7 in cages
    static constexpr std::int32_t kLastBreed = 9;  // 8 and 9 in ponds

    std::int32_t idBreed = 0;
    std::int32_t startNumber = 0;
    std::int32_t targetNumber = 0;

    BreedFarm() = default;
    explicit BreedFarm(std::int32_t id) : idBreed(id) {}

    std::int32_t getTarget() const override { return typeShow != 0 ? targetNumber : 0; }
    std::int32_t getType() const override { return idBreed; }

    // The cell kind (FieldFarm's 1 to 3) that a breed grows in.
    static std::int32_t cellKindOf(std::int32_t breed);
    // Reads one breed entry, the `index`-th of its farm.
    static BreedFarm read(const qm::Xml::Node& node, std::int32_t index);
};

}  // namespace Assets::Scripts::Farm
