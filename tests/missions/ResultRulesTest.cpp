/*
 * Pins down how DialogResult::judge turns a finished mission into stars and a reward, from
 * completion, money, thresholds and previously saved stars. A table covers the ordinary outcomes,
 * and separate tests cover a mission without star data and a loss while a reward is already held.
 */
#include "missions/DialogResult.h"
#include "missions/data/StarMission.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

using Assets::Scripts::Common::StarMission;

// Only the thresholds vary between cases; the rewards stay at 3, 5 and 8 for one, two and three
// stars, so an expected reward also shows which entry was used.
StarMission stars(std::int64_t two, std::int64_t three) {
    StarMission made;
    made.twoStar = two;
    made.threeStar = three;
    made.reward = {3, 5, 8};
    return made;
}

struct Case {
    const char* what;
    bool complete;
    std::int64_t dollar;
    std::int64_t two, three;
    std::int32_t saved;
    std::int32_t star, reward;
};

TEST(ResultRulesTest, CountsStarsAndTheReward) {
    const Case cases[] = {
        {"targets unmet: no star, whatever the money", false, 99'999, 1'000, 2'000, 0, 0, 0},
        {"all targets and little money: one star", true, 500, 1'000, 2'000, 0, 1, 3},
        {"second threshold reached", true, 1'000, 1'000, 2'000, 0, 2, 5},
        {"third threshold reached", true, 2'000, 1'000, 2'000, 0, 3, 8},
        {"third threshold counts by itself, below a higher second", true, 2'000, 5'000, 2'000, 0, 3, 8},
        {"a threshold one short does not count", true, 1'999, 1'000, 2'000, 0, 2, 5},
        {"replay that ties the saved stars pays one diamond", true, 1'000, 1'000, 2'000, 2, 2, 1},
        {"replay that beats the saved stars pays in full", true, 2'000, 1'000, 2'000, 2, 3, 8},
        {"a loss after a saved win pays nothing", false, 2'000, 1'000, 2'000, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StarMission mission = stars(c.two, c.three);
        // The final zero is the reward already held, which is why the losing rows expect a reward
        // of 0.
        const DialogResult::Outcome outcome = DialogResult::judge(c.complete, c.dollar, &mission, c.saved, 0);
        EXPECT_EQ(outcome.star, c.star);
        EXPECT_EQ(outcome.reward, c.reward);
    }
}

TEST(ResultRulesTest, AMissionWithoutStarDataGivesThreeStarsAndOnlyTheReplayDiamond) {
    EXPECT_EQ(DialogResult::judge(true, 0, nullptr, 0, 0).star, 3);
    EXPECT_EQ(DialogResult::judge(true, 0, nullptr, 0, 0).reward, 0);
    // Three saved stars tie the three just earned, so the replay reward is paid even without star
    // data.
    EXPECT_EQ(DialogResult::judge(true, 0, nullptr, 3, 0).reward, DialogResult::kReplayReward);
}

TEST(ResultRulesTest, ALossKeepsTheRewardTheObjectHolds) {
    const StarMission mission = stars(1'000, 2'000);
    EXPECT_EQ(DialogResult::judge(false, 0, &mission, 0, 0).reward, 0);
    // A loss does not clear the reward: the 4 passed in comes back unchanged.
    EXPECT_EQ(DialogResult::judge(false, 0, &mission, 0, 4).reward, 4);
}

}  // namespace
}  // namespace qm::test
