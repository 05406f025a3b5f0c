#pragma once
// The training goal: how many staff members to train, and to which level. The count pair counts finished
// trainings that reached the level; the level pair is the level itself.

#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Town {

class TargetTraining : public Common::ItemAbstract {
  public:
    std::int32_t targetNumber = 0;
    std::int32_t targetLevel = 1;

    std::int32_t getTarget() const override { return typeShow != 0 ? targetNumber : targetLevel; }
    std::int32_t getType() const override { return 0; }
};

}  // namespace Assets::Scripts::Town
