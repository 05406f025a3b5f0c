// The tutorials that cross scenes, played whole through the real scenes by a player who knows only the
// screen: the first mission from the farm through the factory and back, the first hire from the store
// through the town's staff house and back, town tutorials that begin on the farm, and the
// fourth mission's factory line, whose bubble comes from the left.

#include "bitmaptext/FontLibrary.h"
#include "engine/Runtime.h"
#include "scenes/frame/GuideFixture.h"
#include "ui/Button.h"

namespace qm::test {
namespace {

struct Whole {
    int mission;
    const char* language;
};

class WholeTutorial : public GuideFixture, public ::testing::WithParamInterface<Whole> {
  protected:
    void SetUp() override {
        GuideFixture::SetUp();
        // The factory's hint and prices are bitmap text.
        Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
    }
    void TearDown() override {
        GuideFixture::TearDown();
        Tolvan::FontLibrary::reset();
    }
    // A relaunch reads the resources afresh: the bitmap fonts are read from the new ones.
    void relaunchWithFonts() {
        relaunch();
        Tolvan::FontLibrary::reset();
        Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
    }
};

TEST_P(WholeTutorial, RunsToItsEndAcrossScenes) {
    const Whole& c = GetParam();
    startMission(c.mission, c.language);
    ASSERT_TRUE(CommonObjectScript::isGuide);
    playUntil([this] { return tutorialDone(); });
    EXPECT_FALSE(FactoryScenesController::isHelp || TownScenesController::isHelp);
    // The first mission's tutorial meets its targets: the result is up and has locked the HUD itself.
    if (!CommonObjectScript::isEndGame)
        for (const auto& button : hud().buttonsCommon)
            if (button) {
                EXPECT_TRUE(button->interactable()) << button->object().name();
            }
    EXPECT_TRUE(covered.empty()) << "the speech panel lies over the hand in " << covered.front();
}

TEST_P(WholeTutorial, EndsDespiteStrayTapsBackKeyAndResumeWithNoDiamonds) {
    const Whole& c = GetParam();
    expectError("no step");
    startMission(c.mission, c.language);
    VariableSystem::diamond = 0;
    playUntil([this] { return tutorialDone(); }, {.strayTaps = true, .backKey = true, .resume = true});
}

// Closed in the middle of its second scene, the tutorial starts afresh with the mission; finished, it is not
// offered again after a relaunch.
TEST_P(WholeTutorial, ClosedHalfWayStartsAgainAndOnceDoneNeverComesBack) {
    const Whole& c = GetParam();
    startMission(c.mission, c.language);
    const std::string first = Scenes::current();
    playUntil([&] { return Scenes::current() != first; });
    move();
    move();
    ASSERT_FALSE(tutorialDone());
    relaunchWithFonts();
    startMission(c.mission, c.language);
    EXPECT_TRUE(CommonObjectScript::isGuide);
    playUntil([this] { return tutorialDone(); });
    relaunchWithFonts();
    EXPECT_TRUE(VariableSystem::guidedLevels.at(static_cast<size_t>(c.mission - 1)));
    startMission(c.mission, c.language);
    frames(30);
    EXPECT_FALSE(CommonObjectScript::isGuide);
    EXPECT_FALSE(speech());
    EXPECT_FALSE(visibleHand());
}

INSTANTIATE_TEST_SUITE_P(EachMission, WholeTutorial,
                         ::testing::Values(Whole{1, "English"}, Whole{1, "Vietnamese"}, Whole{2, "English"},
                                           Whole{2, "Vietnamese"}, Whole{26, "English"},
                                           Whole{26, "Vietnamese"}, Whole{11, "English"},
                                           Whole{11, "Vietnamese"}, Whole{50, "English"},
                                           Whole{50, "Vietnamese"}, Whole{7, "English"}, Whole{4, "English"}),
                         [](const auto& info) {
                             return "Mission" + std::to_string(info.param.mission) + info.param.language;
                         });

}  // namespace
}  // namespace qm::test
