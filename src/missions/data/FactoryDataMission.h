#pragma once
// The factory's part of a mission: the floor slots, the machine kinds (ascending by kind) and the number of
// products to make. The count pair counts the products the factory has made.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"
#include "missions/data/MachineInData.h"
#include "missions/data/PositionUnLockInData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::Factory::ReadDataMission {

class FactoryDataMission : public Common::ItemAbstract {
  public:
    std::shared_ptr<PositionUnLockInData> positionUnlock = std::make_shared<PositionUnLockInData>();
    // Ascending by kind; `index` is the position here (the technology upgrade finds a kind by it).
    std::vector<std::shared_ptr<MachineInData>> machinedatas;
    std::int32_t targetProducts = 0;

    std::int32_t getTarget() const override { return typeShow != 0 ? targetProducts : 0; }
    std::int32_t getType() const override { return 0; }

    // The record of a machine kind, or null when the mission has none of that kind.
    std::shared_ptr<MachineInData> machineOf(std::int32_t kind) const;

    // Fills the record from the file's <Factory> element: its first attribute is the slots open at start,
    // every child a machine kind.
    void getDataFromXML(const qm::Xml::Node& node);
};

}  // namespace Assets::Scripts::Factory::ReadDataMission
