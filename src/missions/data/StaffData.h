#pragma once
// One staff kind (1 to 4) of the mission: its level at start, the level asked for, its highest level, and
// whether a member of it works in the store from the start. It carries no target row of its own.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Town {

class StaffData : public Common::ItemAbstract {
  public:
    static constexpr std::int32_t kFirstKind = 1;
    static constexpr std::int32_t kLastKind = 4;

    std::int32_t idStaff = 0;
    std::int32_t startLevel = 1;
    std::int32_t targetLevel = 1;
    // Never below `targetLevel`.
    std::int32_t maxLevel = 1;
    bool isHired = false;

    StaffData() : StaffData(0) {}
    explicit StaffData(std::int32_t id) : idStaff(id) { currentLevel = 1; }
    StaffData(std::int32_t id, std::int32_t start, std::int32_t max, std::int32_t target, bool hired)
        : idStaff(id), startLevel(start), targetLevel(target), maxLevel(max), isHired(hired) {
        currentLevel = start;
    }

    std::int32_t getTarget() const override { return typeShow != 0 ? 0 : targetLevel; }
    std::int32_t getType() const override { return idStaff; }

    // Reads one staff child of the staff-house entry, whose `id` is known to be there.
    static StaffData read(const qm::Xml::Node& node, std::int32_t index);
};

}  // namespace Assets::Scripts::Town
