#pragma once
// The factory's floor slots: how many are open at mission start and how many to have open. The count pair
// counts open slots.

#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Factory::ReadDataMission {

class PositionUnLockInData : public Common::ItemAbstract {
  public:
    static constexpr std::int32_t kSlots = 6;

    std::int32_t positionUnLockBegin = 0;
    std::int32_t targetPositionUnlock = 0;
    // Machines may break down in this mission.
    bool isCanBreak = false;

    PositionUnLockInData() = default;
    PositionUnLockInData(std::int32_t begin, std::int32_t target)
        : positionUnLockBegin(begin), targetPositionUnlock(target) {
        currentNumber = begin;
    }

    std::int32_t getTarget() const override { return typeShow != 0 ? targetPositionUnlock : 0; }
    std::int32_t getType() const override { return 0; }
};

}  // namespace Assets::Scripts::Factory::ReadDataMission
