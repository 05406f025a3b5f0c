#pragma once
// One machine kind of the mission (1 bakery, 2 barbecue, 3 fruit, 4 dairy): the machines standing at start,
// the machines to own, the level at start, the level to reach and the highest level. The count pair counts
// machines had, the level pair the kind's level.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Factory::ReadDataMission {

class MachineInData : public Common::ItemAbstract {
  public:
    static constexpr std::int32_t kFirstKind = 1;
    static constexpr std::int32_t kLastKind = 4;

    std::int32_t iDMachine = 0;
    std::int32_t startNumber = 0;
    std::int32_t targetNumber = 0;
    std::int32_t startLevel = 1;
    std::int32_t targetLevel = 1;
    // The technology upgrade stops here; never below `targetLevel`.
    std::int32_t maxLevel = 1;

    MachineInData() : MachineInData(0) {}
    explicit MachineInData(std::int32_t IDMachine) : iDMachine(IDMachine) { currentLevel = 1; }

    std::int32_t getTarget() const override { return typeShow != 0 ? targetNumber : targetLevel; }
    std::int32_t getType() const override { return iDMachine; }

    // Reads one machine entry of <Factory>.
    static MachineInData read(const qm::Xml::Node& node);
    // The machines' order: by kind, ascending (negative, zero or positive).
    static int compare(const MachineInData& a, const MachineInData& b) { return a.iDMachine - b.iDMachine; }
};

}  // namespace Assets::Scripts::Factory::ReadDataMission
