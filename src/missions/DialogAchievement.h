#pragma once
// The achievements dialog of the mission map: one row per group with its level, progress and claim button,
// and the badge on the map's achievement button with the levels reached and not yet claimed. Also the level
// table of the 22 groups and the two operations through which the whole game raises a group's counter.

#include "engine/Handle.h"
#include "missions/Achievement.h"
#include "shell/DialogAbs.h"

#include <cstdint>
#include <vector>

namespace qm {
class Label;
}
class ItemAchievement;

class DialogAchievement : public DialogAbs {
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

    static constexpr const char* kRowTemplate = "Achievement/ItemAchievement";

    qm::Handle<qm::Object> dialogMain;
    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> grid;
    qm::Handle<qm::Object> btnAchievement;
    qm::Handle<qm::Label> lbCount;
    std::vector<qm::Handle<ItemAchievement>> arr;

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;
    // The badge count from the rows: how many are reached and unclaimed.
    void CountAchievementFinish();

    // Reads the table and makes one row per group, before the map's first frame.
    void awake() override;
    void update() override;

  private:
    // The level that group `group` now works on, if its counter has reached it and it is not yet announced.
    // Nothing while the table lacks the group or every level of it is claimed.
    static const Achievement* newlyReached(std::int32_t group);
    static void announce(std::int32_t group, const Achievement& level);
    void makeRows();
    void refreshRows();
};
