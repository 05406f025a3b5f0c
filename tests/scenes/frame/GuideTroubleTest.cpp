// The farm and store tutorials still end when the player does everything else too: stray taps, the back key
// and returns from the background before every move, no diamonds at the start, the game closed half-way and
// the mission started again. A finished tutorial never comes back.

#include <gtest/gtest.h>

#include "scenes/frame/GuideFixture.h"
#include "ui/Button.h"

namespace qm::test {
namespace {

// The scene that the mission's farm or store tutorial hands over to, or none when it ends where it started.
const char* handOver(int mission) {
    switch (mission) {
        case 3:
        case 38:
        case 6:
        case 9:
            return nullptr;
        case 2:
        case 7:
        case 11:
        case 15:
        case 18:
        case 21:
        case 26:
        case 50:
            return "Town";
        default:
            return "Factory";
    }
}

class Trouble : public GuideFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GuideFixture::SetUp();
        // Stray taps may open a popup on the way; what the test looks at is that the tutorial ends.
        expectError("no step");
    }
    bool partDone() const {
        const char* next = handOver(VariableSystem::mission);
        return next ? Scenes::current() == next : tutorialDone();
    }
    void finish(const Mischief& mischief = {}) {
        playUntil([this] { return partDone(); }, mischief);
    }
};

TEST_P(Trouble, StrayTapsBackKeyAndResumeAtEveryStep) {
    startMission(GetParam());
    finish({.strayTaps = true, .backKey = true, .resume = true});
}

TEST_P(Trouble, StartingWithNoDiamonds) {
    VariableSystem::diamond = 0;
    startMission(GetParam());
    finish();
}

TEST_P(Trouble, ClosedHalfWayAndStartedAgain) {
    startMission(GetParam());
    const char* next = handOver(GetParam());
    const bool twoSteps = (next && std::string(next) == "Town") || GetParam() == 38;
    for (int k = 0; k < (twoSteps ? 1 : 4) && !partDone(); ++k) move();
    ASSERT_FALSE(partDone());
    relaunch();
    ASSERT_FALSE(VariableSystem::guidedLevels.at(GetParam() - 1));
    startMission(GetParam());
    EXPECT_TRUE(CommonObjectScript::isGuide);
    finish();
}

INSTANTIATE_TEST_SUITE_P(EachMission, Trouble, ::testing::Values(1, 3, 7, 8, 38, 50, 2, 4, 6, 9));

// Played once to its end, a tutorial is not offered again: not on the next play, not after a relaunch.
class FinishedTutorial : public GuideFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FinishedTutorial, NeverComesBack) {
    startMission(GetParam());
    playUntil([this] { return tutorialDone(); });
    relaunch();
    EXPECT_TRUE(VariableSystem::guidedLevels.at(GetParam() - 1));
    startMission(GetParam());
    EXPECT_FALSE(CommonObjectScript::isGuide);
    EXPECT_FALSE(speech());
    EXPECT_FALSE(visibleHand());
}

INSTANTIATE_TEST_SUITE_P(EachMission, FinishedTutorial, ::testing::Values(3, 38, 6, 9));

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The tutorials that end in the farm or the store leave targets to play for, so the one question whether to
// finish now is not spent while the tutorial runs.
class LeavesTargets : public GuideFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LeavesTargets, TheTutorialAloneMeetsNotEveryTarget) {
    startMission(GetParam());
    playUntil([this] { return tutorialDone(); });
    bool left = moneyTargetAhead();
    for (auto& record : targets()) left = left || !record->isMet();
    EXPECT_TRUE(left);
}

INSTANTIATE_TEST_SUITE_P(EachMission, LeavesTargets, ::testing::Values(3, 38, 6, 9));

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Every tutorial that goes on in another scene, played through to its end there.
class WholeChain : public GuideFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WholeChain, EndsInTheSceneItHandsOverTo) {
    startMission(GetParam(), GetParam() % 2 ? VariableSystem::kEnglish : VariableSystem::kVietnamese);
    playUntil([this] { return tutorialDone(); }, {}, 600);
    EXPECT_TRUE(hud().buttonsCommon[CommonObjectScript::kTask]->interactable()) << "the HUD is usable again";
}

INSTANTIATE_TEST_SUITE_P(EachMission, WholeChain, ::testing::Values(4, 7, 8, 15, 18, 21));

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// A mission that starts in the farm or the store and has no tutorial there is marked done at once: the day
// clock runs and the HUD is usable from the start.
class NoTutorialHere : public GuideFixture, public ::testing::WithParamInterface<int> {};

TEST_P(NoTutorialHere, IsMarkedDoneOnEntering) {
    startMission(GetParam());
    EXPECT_FALSE(CommonObjectScript::isGuide);
    EXPECT_TRUE(VariableSystem::guidedLevels.at(GetParam() - 1));
    EXPECT_FALSE(speech());
    EXPECT_TRUE(hud().buttonsCommon[CommonObjectScript::kTask]->interactable());
}

INSTANTIATE_TEST_SUITE_P(FarmAndStore, NoTutorialHere, ::testing::Values(5, 12));

}  // namespace
}  // namespace qm::test
