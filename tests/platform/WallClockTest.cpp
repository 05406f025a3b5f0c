/*
 * Checks the clock's three uses: parsing local date-times strictly, a fixed clock that moves only
 * by advance and shift, and the real clock, which takes shifts but not frame time.
 */
#include "platform/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qm {
namespace {

TEST(WallClock, ParsesLocalTimesAndRefusesOthers) {
    const std::optional<std::int64_t> start = WallClock::parseLocal("2026-03-04T10:00:00");
    ASSERT_TRUE(start);
    const std::tm local = WallClock::toLocal(*start);
    EXPECT_EQ(local.tm_year + 1900, 2026);
    EXPECT_EQ(local.tm_mon + 1, 3);
    EXPECT_EQ(local.tm_mday, 4);
    EXPECT_EQ(local.tm_hour, 10);
    EXPECT_EQ(local.tm_min, 0);
    // Local times a day apart differ by 24 * 3600 = 86400 seconds only when no clock change falls
    // between the two dates.
    EXPECT_EQ(WallClock::parseLocal("2026-03-05T10:00:00").value() - *start, 24 * 3600);

    // Each string breaks one thing, such as a day February lacks, month 13, missing seconds, a
    // trailing Z or minute 61.
    for (const char* bad :
         {"", "2026-03-04", "2026-02-30T10:00:00", "2026-13-01T00:00:00", "2026-03-04T10:00",
          "2026-03-04T10:00:00Z", "2026-03-04X10:00:00", "20x6-03-04T10:00:00", "2026-03-04T10:61:00"}) {
        EXPECT_FALSE(WallClock::parseLocal(bad)) << bad;
    }
}

TEST(WallClock, FixedClockRunsOnOnlyWithFramesAndShifts) {
    WallClock clock;
    clock.set(1'000'000.0);
    EXPECT_EQ(clock.nowSeconds(), 1'000'000);
    clock.advance(1.0 / 60);
    EXPECT_NEAR(clock.now(), 1'000'000.0 + 1.0 / 60, 1e-6);
    clock.advance(-5);  // a frame never runs time backwards
    clock.shift(3600);
    EXPECT_NEAR(clock.now(), 1'003'600.0 + 1.0 / 60, 1e-6);
    EXPECT_EQ(clock.localTime().tm_min, WallClock::toLocal(1'003'600).tm_min);
}

TEST(WallClock, RealClockIgnoresFramesButTakesShifts) {
    WallClock clock;
    clock.set(5);
    clock.useReal();
    EXPECT_FALSE(clock.isFixed());
    const double before = clock.now();
    clock.advance(10'000);
    // The 60 is slack for real time passing between the two reads; a counted frame would show as
    // 10,000.
    EXPECT_LT(clock.now() - before, 60);
    clock.shift(86'400);
    EXPECT_NEAR(clock.now() - before, 86'400, 60);
}

}  // namespace
}  // namespace qm
