/*
 * Checks two lookups against tables of cases: what a clock step grants and how long the next wait
 * is, and which background page a mission number falls on. A failed row is named by its text or
 * number, and the rows after it still run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "missions/DataMissionControlNew.h"
#include "missions/HeartClock.h"

namespace {

constexpr std::int64_t kNow = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kPeriod = 600;

struct Case {
    const char* what;
    std::int32_t heart;
    std::int64_t late;  // now - due
    std::int32_t gain;
    std::int64_t countdown;
    bool full;
    std::optional<std::int64_t> nextDue;
};

TEST(HeartClockTest, GrantsWhatCameDueSinceTheDueTimeAndStartsAFullPeriodWhileShort) {
    const Case cases[] = {
        {"full", 5, 10'000, 0, 0, true, std::nullopt},
        {"more than full", 7, 10'000, 0, 0, true, std::nullopt},
        {"due in 125 s", 2, -125, 0, 125, false, std::nullopt},
        {"due this second", 2, 0, 0, 0, false, std::nullopt},
        {"one second late", 1, 1, 1, kPeriod - 1, false, kNow + kPeriod},
        {"two came due, two were missing", 3, 700, 2, kPeriod - 100, false, std::nullopt},
        {"three came due, four missing", 1, 1'300, 3, kPeriod - 100, false, kNow + kPeriod},
        {"never set: everything is due", 0, kNow, 5, kPeriod - kNow % kPeriod, false, std::nullopt},
        {"a count below zero fills from zero", -2, 100'000, 7, kPeriod - 100'000 % kPeriod, false,
         std::nullopt},
        // A 32-bit difference of these would wrap to the other sign.
        {"due far ahead", 2, -3'000'000'000, 0, 3'000'000'000, false, std::nullopt},
        {"due far behind", 4, 3'000'000'000, 1, kPeriod - 3'000'000'000 % kPeriod, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The lateness is turned back into a due time, so the "never set" row passes 0. With 3
        // hearts and 700 s late, 700 / 600 + 1 = 2 came due and fill the count to 5; 700 % 600 =
        // 100 s of the next period are gone, so 500 remain.
        const HeartClock::Step step = HeartClock::step(c.heart, kNow, kNow - c.late);
        EXPECT_EQ(step.full, c.full) << c.what;
        EXPECT_EQ(step.gain, c.gain) << c.what;
        // The rows for a full count hold a 0 that is not compared.
        if (!c.full) {
            EXPECT_EQ(step.countdown, c.countdown) << c.what;
        }
        // A new due time is expected after a grant that leaves the count below five: 1 + 3 = 4
        // sets one, 3 + 2 = 5 does not.
        EXPECT_EQ(step.nextDue, c.nextDue) << c.what;
    }
}

TEST(MissionPagesTest, EachMissionLiesOnThePageOfItsRange) {
    // Both ends of a range are listed because the lengths differ (15, 15, 17, 9 and so on).
    // Numbers below 1 fall on the first page.
    const std::pair<std::int32_t, const char*> cases[] = {
        {-3, "Background1"}, {0, "Background1"},   {1, "Background1"},  {15, "Background1"},
        {16, "Background2"}, {30, "Background2"},  {31, "Background3"}, {47, "Background3"},
        {48, "Background4"}, {56, "Background4"},  {57, "Background5"}, {66, "Background5"},
        {67, "Background6"}, {80, "Background6"},  {81, "Background7"}, {86, "Background7"},
        {87, "Background8"}, {100, "Background8"},
    };
    for (const auto& [mission, page] : cases)
        EXPECT_EQ(DataMissionControlNew::GetParentItemMission(mission), page) << mission;
}

}  // namespace
