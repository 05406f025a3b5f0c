/*
 * Translates power-up ids into flags, prices and text keys. The switch in flag() is the one link
 * between an id and its flag, and both the bought test and the reset go through it, while price
 * and description index tables at id - 1 after a range check.
 */
#include "missions/MissionPowerUp.h"

namespace {

// Ordered by id. If kCount grew without a new entry here, the last element would be a null
// pointer.
constexpr const char* kDescriptionKeys[MissionPowerUp::kCount] = {
    "Description_item_powerup_1", "Description_item_powerup_2", "Description_item_powerup_3",
    "Description_item_powerup_4", "Description_item_powerup_5", "Description_item_powerup_6"};

bool valid(std::int32_t id) {
    return id >= 1 && id <= MissionPowerUp::kCount;
}

}  // namespace

bool* MissionPowerUp::flag(std::int32_t id) {
    switch (id) {
        case kMoreMoney:
            return &MoreMoney;
        case kMoreTime:
            return &MoreTime;
        case kDoubleMoney:
            return &DoubleMoney;
        case kPriceDrop:
            return &PriceDrop;
        case kCustomerIncrease:
            return &CustomerIncrease;
        case kFillRateMeter:
            return &FillRateMeter;
        default:
            return nullptr;
    }
}

bool MissionPowerUp::isBought(std::int32_t id) {
    const bool* found = flag(id);
    return found && *found;
}

std::int32_t MissionPowerUp::priceOf(std::int32_t id) {
    return valid(id) ? kPrices[static_cast<std::size_t>(id - 1)] : 0;
}

const char* MissionPowerUp::descriptionKey(std::int32_t id) {
    return valid(id) ? kDescriptionKeys[id - 1] : "";
}

void MissionPowerUp::Reset() {
    // Dereferenced unchecked, which holds only while flag() has a case for every id from 1 to
    // kCount.
    for (std::int32_t id = 1; id <= kCount; ++id) *flag(id) = false;
}
