/*
 * Samples the random draws of the town's advertising and research results, and checks the
 * booster's price cut on fixed numbers. Each sampling test seeds the shared generator first, so
 * its counts repeat from run to run.
 */
#include "engine/Random.h"
#include "town/MaketController.h"
#include "town/MaketResearchResultController.h"
#include "town/MultimediaResultController.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(TownDraws, AdvertisingGivesTheTopOftenAndNeverOneBelowIt) {
    qm::Random::seed(3);
    std::map<int, int> seen;
    for (int draw = 0; draw < 4000; ++draw) ++seen[MultimediaResultController::DrawPercent(10, 20)];
    EXPECT_EQ(seen.count(19), 0u);
    EXPECT_GE(seen.begin()->first, 10);
    EXPECT_EQ(seen.rbegin()->first, 20);
    // The tolerance accepts a share from 0.28 to 0.36, that is 1120 to 1440 of the 4000 draws.
    EXPECT_NEAR(seen[20] / 4000.0, 0.32, 0.04);
    // With bounds one apart, the value just below the top is also the lowest, and it may be drawn.
    for (int draw = 0; draw < 200; ++draw) {
        const int percent = MultimediaResultController::DrawPercent(10, 11);
        EXPECT_TRUE(percent == 10 || percent == 11) << percent;
    }
}

TEST(TownDraws, ResearchPrecisionStaysBelowItsTopUnlessBothBoundsMeet) {
    qm::Random::seed(5);
    for (int draw = 0; draw < 500; ++draw) {
        const int precision = MaketResearchResultController::DrawPrecision(20, 40);
        EXPECT_GE(precision, 20);
        EXPECT_LE(precision, 39);
    }
    EXPECT_EQ(MaketResearchResultController::DrawPrecision(100, 100), 100);
}

TEST(TownDraws, TheSupermarketBoosterTakesFifteenPercentOffTruncated) {
    EXPECT_EQ(MaketController::chargedPrice(100, true), 85);
    // 15 percent off 99 leaves 84.15, charged as 84.
    EXPECT_EQ(MaketController::chargedPrice(99, true), 84);
    EXPECT_EQ(MaketController::chargedPrice(99, false), 99);
}

}  // namespace
