#pragma once
// One kind of farm cell (fields, cages or ponds): the cells open at start and the cells to have open, the
// level at start and the level to reach. The count pair counts open cells, the level pair the kind's level.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Farm {

class FieldFarm : public Common::ItemAbstract {
  public:
    static constexpr std::int32_t kFields = 1;
    static constexpr std::int32_t kCages = 2;
    static constexpr std::int32_t kPonds = 3;
    // How many cells of each kind the farm has: 12 fields, 6 cages, 4 ponds.
    static constexpr std::int32_t kFieldCells = 12;
    static constexpr std::int32_t kCageCells = 6;
    static constexpr std::int32_t kPondCells = 4;

    std::int32_t idField = 0;
    std::int32_t startNumber = 0;
    std::int32_t targetNumber = 0;
    std::int32_t startLevel = 1;
    std::int32_t targetLevel = 1;
    // The technology upgrade stops here; never below `targetLevel`.
    std::int32_t maxLevel = 1;

    FieldFarm() : FieldFarm(0) {}
    explicit FieldFarm(std::int32_t id);
    FieldFarm(std::int32_t id, std::int32_t startN, std::int32_t targetN, std::int32_t startL,
              std::int32_t targetL, std::int32_t maxLV);

    std::int32_t getTarget() const override { return typeShow != 0 ? targetNumber : targetLevel; }
    std::int32_t getType() const override { return idField; }

    // The number of cells of a kind (0 for an unknown kind).
    static std::int32_t cellsOf(std::int32_t kind);
    // Reads one <Field> entry, the `index`-th of its farm.
    static FieldFarm read(const qm::Xml::Node& node, std::int32_t index);
};

}  // namespace Assets::Scripts::Farm
