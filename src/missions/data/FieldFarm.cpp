/*
 * Builds the record of one cell kind and keeps its live counters in step with the start values, so
 * that progress is measured from what the mission already gives.
 */
#include "missions/data/FieldFarm.h"

#include "missions/data/MissionFields.h"

#include <algorithm>

namespace Assets::Scripts::Farm {

using Common::MissionFields;

FieldFarm::FieldFarm(std::int32_t id) : idField(id) {
    // The base class starts the level at 0, while `startLevel` defaults to 1; this makes them
    // agree.
    currentLevel = 1;
}

FieldFarm::FieldFarm(std::int32_t id, std::int32_t startN, std::int32_t targetN, std::int32_t startL,
                     std::int32_t targetL, std::int32_t maxLV)
    : idField(id),
      startNumber(startN),
      targetNumber(targetN),
      startLevel(startL),
      targetLevel(targetL),
      maxLevel(maxLV) {
    // The counters belong to the base class, so they cannot be set in the initialiser list above.
    currentNumber = startN;
    currentLevel = startL;
}

std::int32_t FieldFarm::cellsOf(std::int32_t kind) {
    switch (kind) {
        case kFields:
            return kFieldCells;
        case kCages:
            return kCageCells;
        case kPonds:
            return kPondCells;
        default:
            return 0;
    }
}

FieldFarm FieldFarm::read(const qm::Xml::Node& node, std::int32_t index) {
    const std::int32_t id = MissionFields::int16In(node, "id", kFields, kPonds);
    // The id is already limited to the three known kinds, so this is never 0, and it bounds both
    // the start and the target number.
    const std::int32_t cells = cellsOf(id);
    FieldFarm field(id);
    field.index = index;
    field.startNumber = MissionFields::int16In(node, "startNumber", 0, cells);
    // Cells open at start count towards the target: with 4 open and a target of 6, two more are
    // needed.
    field.currentNumber = field.startNumber;
    field.targetNumber = MissionFields::int16In(node, "targetNumber", 0, cells, 0);
    field.startLevel = MissionFields::level(node, "startLevel", 1);
    field.currentLevel = field.startLevel;
    field.targetLevel = MissionFields::level(node, "targetLevel", 1);
    // Raised to the target where the file sets it lower, since upgrades stop at this level: a
    // maximum of 2 with a target of 3 becomes 3.
    field.maxLevel = std::max(MissionFields::level(node, "maxLevel", 1), field.targetLevel);
    return field;
}

}  // namespace Assets::Scripts::Farm
