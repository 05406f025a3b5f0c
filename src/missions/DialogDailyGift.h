#pragma once
// The twelve-day gift calendar of the mission map. Day 1 is the first day the map was shown; each later day
// opens one more tile, and a later year opens them all. Each opened tile is collected once, for diamonds, a
// booster or a power-up of the next mission. The dialog opens by itself at most once per run, when an opened
// tile is still uncollected. Days are counted on the device's local clock.

#include "engine/Handle.h"
#include "shell/DialogAbs.h"

#include <cstdint>
#include <vector>

class DialogDailyGift : public DialogAbs {
  public:
    static constexpr std::int32_t kDays = 12;
    static constexpr const char* key_start_day = "current_day";
    static constexpr const char* key_start_year = "current_year";
    static constexpr const char* key_data_daily_gift = "daily_gift_data";

    static inline bool hasGift = false;

    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> bgMain;
    qm::Handle<qm::Object> grid;

    // Tiles opened on day `today` of `year` for a calendar begun on day `startDay` of `startYear`: all twelve
    // in a later year, one in an earlier year, else the days since the start, at most twelve (0 or less
    // when the clock went back within the year).
    static std::int32_t OpenedDays(std::int32_t startDay, std::int32_t startYear, std::int32_t today,
                                   std::int32_t year);
    // The collected flags, always at least twelve: days that a short or corrupt value lacks are uncollected.
    static std::vector<bool> LoadCollected();

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;

    // The start-up of the calendar, each time the map loads.
    void start() override;

  private:
    void findParts();
};
