/*
 * Turns the factory element into slot, product and machine records. The slots are read first
 * because the machines given at start are checked against them, and the machines are sorted and
 * numbered last.
 */
#include "missions/data/FactoryDataMission.h"

#include "missions/data/MissionFields.h"

#include <algorithm>
#include <string>

namespace Assets::Scripts::Factory::ReadDataMission {

using Common::MissionFields;

std::shared_ptr<MachineInData> FactoryDataMission::machineOf(std::int32_t kind) const {
    for (const auto& machine : machinedatas) {
        if (machine->iDMachine == kind) return machine;
    }
    return nullptr;
}

void FactoryDataMission::getDataFromXML(const qm::Xml::Node& node) {
    constexpr std::int32_t kSlots = PositionUnLockInData::kSlots;
    // Found by position and not by name, so the order of the attributes in the file matters.
    const std::int32_t begin = MissionFields::int16In(node, MissionFields::firstAttribute(node), 0, kSlots);
    const std::int32_t target = MissionFields::int16In(node, "targetPosition", 0, kSlots, 0);
    // A new record replaces the old one, so whoever still holds the earlier pointer no longer sees
    // this mission's slots.
    positionUnlock = std::make_shared<PositionUnLockInData>(begin, target);
    positionUnlock->isCanBreak = node.asBool("fail", false);
    targetProducts = MissionFields::count(node, "targetProductions", 0);

    machinedatas.clear();
    MissionFields::elementsOnly(node);
    std::int32_t given = 0;
    for (const qm::Xml::Node& child : node.children()) {
        machinedatas.push_back(std::make_shared<MachineInData>(MachineInData::read(child)));
        given += machinedatas.back()->startNumber;
    }
    // Machines given at start stand on open slots, one a slot.
    if (given > begin) {
        MissionFields::fail(node, std::to_string(given) + " machines given at start need open slots, and " +
                                      std::to_string(begin) + " are open");
    }
    // Stable, so entries of the same kind keep their file order and machineOf() returns the one
    // listed first.
    std::stable_sort(machinedatas.begin(), machinedatas.end(),
                     [](const auto& a, const auto& b) { return MachineInData::compare(*a, *b) < 0; });
    // Numbered only after sorting, because `index` must match the final position.
    for (std::size_t i = 0; i < machinedatas.size(); ++i)
        machinedatas[i]->index = static_cast<std::int32_t>(i);
}

}  // namespace Assets::Scripts::Factory::ReadDataMission
