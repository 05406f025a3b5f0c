#pragma once
// The achievements dialog. Here: the level table of the 22 groups, the two operations through which the whole
// game raises a group's counter, and the badge count of reached levels not yet claimed.

#include "engine/Component.h"
#include "missions/Achievement.h"

#include <cstdint>
#include <vector>

class DialogAchievement : public qm::Component {
  public:
    static constexpr const char* kTableResource = "Mission/Language/Achievement";

    // Element g - 1 holds the levels of group g, element L - 1 of that is level L. Empty until read.
    static inline std::vector<std::vector<Achievement>> arrGroupAchievement;
    // Reached levels not yet claimed.
    static inline std::int32_t countachievement = 0;

    // Reads the level table afresh. A table that does not read throws and leaves the table empty, so that
    // raises then change the counters only.
    static void ReadAchievementTable();
    // Adds to the group's counter and announces a level that it newly reaches.
    static void AddDataAchievement(std::int32_t groupLevel, std::int32_t addValue);
    // Sets the group's counter and announces a level that it newly reaches.
    static void ReplaceDataAchievement(std::int32_t groupLevel, std::int32_t value);

  private:
    // The level that group `group` now works on, if its counter has reached it and it is not yet announced.
    // Nothing while the table lacks the group or every level of it is claimed.
    static const Achievement* newlyReached(std::int32_t group);
    static void announce(std::int32_t group, const Achievement& level);
};
