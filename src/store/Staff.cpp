/*
 * Holds the rules of a member's state text, which the store moves along and these tests read,
 * together with the stats and the service time.
 */
#include "store/Staff.h"

#include "missions/DialogShop.h"

namespace {
constexpr std::int32_t kSuperHands = 4;
}

Staff::Staff(std::int32_t level) : levelStaff(level) {
    // The booster is looked up when a member is made, and setData leaves the time alone.
    timeService = DialogShop::isBought(kSuperHands) ? kFastServiceSeconds : kServiceSeconds;
}

void Staff::setData(std::int32_t level, std::int32_t speedValue, std::int32_t healthValue,
                    std::int32_t mentalValue, std::int32_t percent, std::int32_t type) {
    levelStaff = level;
    speed = speedValue;
    health = healthValue;
    mental = mentalValue;
    percentSick = percent;
    // Upgrade passes -1 to change level and stats while the member stays the same kind.
    if (type != -1) typeStaff = type;
}

void Staff::Training() {
    statement = statement == "sell" ? "training" : "training_stand";
}

std::string Staff::nameOf(std::int32_t type) {
    switch (type) {
        case 1:
            return "sakura";
        case 2:
            return "peter";
        case 3:
            return "sarah";
        default:
            return "nam";
    }
}

std::string Staff::getName() const {
    return nameOf(typeStaff);
}

bool Staff::mayServe() const {
    return statement == "stand" || statement == "sell" || statement == "training" ||
           statement == "training_stand";
}

bool Staff::hasProblem() const {
    return statement == "sleep" || statement == "lazy" || statement == "sick";
}

bool Staff::isFixing() const {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that covers every "fix_" state.
    return statement.rfind(kFixPrefix, 0) == 0;
}
