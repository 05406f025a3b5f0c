/*
 * Builds one machine record from its XML entry through the checked reads of MissionFields, so a
 * value outside its range throws before a half-filled record can reach the caller.
 */
#include "missions/data/MachineInData.h"

#include "missions/data/MissionFields.h"
#include "missions/data/PositionUnLockInData.h"

#include <algorithm>

namespace Assets::Scripts::Factory::ReadDataMission {

using Common::MissionFields;

MachineInData MachineInData::read(const qm::Xml::Node& node) {
    MachineInData machine(MissionFields::int16In(node, "id", kFirstKind, kLastKind));
    machine.targetNumber = MissionFields::count(node, "targetNumber", 0);
    machine.startLevel = MissionFields::level(node, "startLevel", 1);
    machine.currentLevel = machine.startLevel;
    machine.targetLevel = MissionFields::level(node, "targetLevel", 1);
    // An entry with targetLevel 3 and no maxLevel gets max(1, 3) = 3, so the upgrade limit cannot
    // block the target.
    machine.maxLevel = std::max(MissionFields::level(node, "maxLevel", 1), machine.targetLevel);
    machine.startNumber = MissionFields::int16In(node, "startNumber", 0, PositionUnLockInData::kSlots, 0);
    machine.currentNumber = machine.startNumber;
    return machine;
}

}  // namespace Assets::Scripts::Factory::ReadDataMission
