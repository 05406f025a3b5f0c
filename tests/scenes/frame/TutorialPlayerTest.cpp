// Every factory, town and village tutorial played to its end through the real scenes, the shipped mission
// files and the ordinary input path, by a player who knows only the screen: it holds where the hint says
// so, taps where the hand points, and otherwise taps the speech panel. The same player also meets stray
// taps, the back key and a resume at every step, an empty diamond purse, and a game closed half-way.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "bitmaptext/FontLibrary.h"
#include "engine/Camera.h"
#include "engine/RenderPass.h"
#include "engine/Runtime.h"
#include "factory/FactoryScenesController.h"
#include "frame/PanelHelpController.h"
#include "missions/DialogShop.h"
#include "platform/Display.h"
#include "scenes/factory/FactoryScenes.h"
#include "scenes/frame/FrameTest.h"
#include "scenes/town/TownScenes.h"
#include "town/CreatTownScenesController.h"
#include "town/LotteryController.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

struct Case {
    int mission;
    const char* scene;
};

// Each tutorial and the scene it runs in.
constexpr Case kCases[] = {{13, "Factory"}, {4, "Factory"}, {8, "Factory"}, {7, "Town"},
                           {18, "Town"},    {21, "Town"},   {15, "Town"}};

enum class Trouble { None, StrayTapsBackAndResume };

class TutorialPlayer : public FrameTest, public ::testing::WithParamInterface<std::tuple<Case, const char*>> {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
        scenes::factory::registerFactoryScenes();
        scenes::town::registerTownScenes();
        TownScenesController::reset();
        DialogShop::BoughtItem = {};
        CreatTownScenesController::isDenyContinue = false;
    }
    void TearDown() override {
        TownScenesController::reset();
        VariableSystem::language = VariableSystem::kEnglish;
        FrameTest::TearDown();
        Tolvan::FontLibrary::reset();
    }

    void speak(const char* language) {
        VariableSystem::language = language;
        MissionControl::ReadLanguage();
        FactoryScenesController::languageVardek.reset();
        FactoryScenesController::SetLaguage();
        TownScenesController::SetLaguage();
    }

    // The mission's own file, its tutorial pending, started as the briefing starts it, in `scene`.
    void begin(int mission, const char* scene, bool fresh = true) {
        ASSERT_EQ(MissionData::READ_XML(mission), MissionData::ReadResult::Read) << mission;
        VariableSystem::mission = mission;
        if (fresh) {
            VariableSystem::guidedLevels.assign(static_cast<size_t>(mission), true);
            VariableSystem::guidedLevels[static_cast<size_t>(mission - 1)] = false;
        }
        FactoryScenesController::isCreat = false;
        TownScenesController::isCreat = false;
        VilageResearchController::isCreate = false;
        LotteryController::countSpin = 1;
        CreatAndControlPanelHelp::countClickHelpPanel = 0;
        goTo(scene);
    }

    static bool done(int mission) {
        const auto& guided = VariableSystem::guidedLevels;
        return guided.size() >= static_cast<size_t>(mission) && guided[static_cast<size_t>(mission - 1)];
    }

    static std::optional<glm::vec2> screenOf(const Object& object) {
        for (Camera* camera : Camera::all())
            if (camera->sees(object.layer())) return camera->worldToScreen(object.position());
        return std::nullopt;
    }
    void press(glm::vec2 screen, float seconds) {
        Input::pointerDown(screen);
        frames(std::max(1, static_cast<int>(seconds * 60.0f)));
        Input::pointerUp(screen);
        frames(2);
    }
    static PanelHelpController* shownPanel() {
        auto found = Object::find("PanelHelp/PanelHelp");
        if (!found) return nullptr;
        auto panel = found->get<PanelHelpController>();
        return panel && panel->shown() ? panel.get() : nullptr;
    }

    // One move of the player; false when there was nothing to do but wait.
    bool move() {
        if (auto hold = Object::find("HandTapHelp"))
            if (auto at = screenOf(*hold)) return press(*at, 1.0f), true;
        if (auto hand = Object::find("HandHelp"))
            if (auto at = screenOf(*hand)) return press(*at, 0.05f), true;
        if (PanelHelpController* panel = shownPanel())
            if (auto at = screenOf(panel->backGroundLabel->object())) return press(*at, 0.05f), true;
        frames(10);
        return false;
    }
    void trouble(std::mt19937& dice) {
        std::uniform_real_distribution<float> x(0.0f, 1280.0f), y(0.0f, 720.0f);
        press({x(dice), y(dice)}, 0.05f);
        back();
        Input::resume();
        frames(2);
    }
    // Plays until the tutorial of `mission` is done; the moves it took, or -1 when it never ended.
    int play(int mission, Trouble troubled = Trouble::None) {
        std::mt19937 dice(static_cast<unsigned>(mission));
        for (int moves = 0; moves < 300; ++moves) {
            if (done(mission)) return moves;
            if (troubled == Trouble::StrayTapsBackAndResume) trouble(dice);
            if (done(mission)) return moves;
            move();
        }
        return -1;
    }
};

TEST_P(TutorialPlayer, RunsToItsEnd) {
    const auto& [at, language] = GetParam();
    speak(language);
    begin(at.mission, at.scene);
    ASSERT_TRUE(at.scene != std::string("Factory") || FactoryScenesController::isHelp);
    ASSERT_TRUE(at.scene != std::string("Town") || TownScenesController::isHelp);
    EXPECT_GE(play(at.mission), 0) << "step " << CreatAndControlPanelHelp::countClickHelpPanel;
    EXPECT_FALSE(CommonObjectScript::isGuide);
    EXPECT_FALSE(FactoryScenesController::isHelp || TownScenesController::isHelp);
    // Every HUD button is usable again.
    for (const auto& button : hud().buttonsCommon)
        if (button) {
            EXPECT_TRUE(button->interactable()) << button->object().name();
        }
}

TEST_P(TutorialPlayer, EndsDespiteStrayTapsBackKeyAndResumeWithNoDiamonds) {
    const auto& [at, language] = GetParam();
    speak(language);
    VariableSystem::diamond = 0;
    begin(at.mission, at.scene);
    EXPECT_GE(play(at.mission, Trouble::StrayTapsBackAndResume), 0)
        << "step " << CreatAndControlPanelHelp::countClickHelpPanel;
}

TEST_P(TutorialPlayer, StartsAgainWhenLeftHalfWayAndNeverComesBack) {
    const auto& [at, language] = GetParam();
    speak(language);
    begin(at.mission, at.scene);
    move();
    move();
    // Left half-way for the map: the next start of the mission begins the tutorial afresh.
    goTo("Mission");
    begin(at.mission, at.scene);
    EXPECT_EQ(CreatAndControlPanelHelp::countClickHelpPanel, 0);
    ASSERT_GE(play(at.mission), 0);
    // Finished: the next play of the mission, with the saved flags, has no tutorial and no panel.
    goTo("Mission");
    begin(at.mission, at.scene, false);
    frames(30);
    EXPECT_FALSE(FactoryScenesController::isHelp || TownScenesController::isHelp);
    EXPECT_EQ(shownPanel(), nullptr);
}

// Every line the panel shows fits its bubble at a readable size, and each is drawn for real (without a
// display) and saved beside the tests' build to be looked at.
TEST_P(TutorialPlayer, EveryLineFitsItsBubbleAndIsDrawn) {
    const auto& [at, language] = GetParam();
    std::unique_ptr<Display> display;
    try {
        display = std::make_unique<Display>(DisplayOptions{.offscreen = true});
    } catch (const DisplayError&) {
    }
    speak(language);
    begin(at.mission, at.scene);
    std::string seen;
    for (int moves = 0; moves < 300 && !done(at.mission); ++moves) {
        if (PanelHelpController* panel = shownPanel()) {
            frames(40);
            Label& line = *panel->label;
            if (!line.text().empty() && line.text() != seen) {
                seen = line.text();
                SCOPED_TRACE(seen);
                EXPECT_TRUE(line.layout().fits);
                EXPECT_GE(line.printedSize(), 20.0f);
                if (display) {
                    RenderPass pass;
                    pass.render(*display);
                    const auto folder = std::filesystem::path(QM_TEST_BIN_DIR) / "tutorial-look";
                    std::filesystem::create_directories(folder);
                    display->readPixels().savePng(folder / ("Mission" + std::to_string(at.mission) +
                                                            language + "-" + std::to_string(moves) + ".png"));
                }
            }
        }
        move();
    }
    EXPECT_TRUE(done(at.mission));
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialPlayer,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(VariableSystem::kEnglish,
                                                              VariableSystem::kVietnamese)),
                         [](const auto& info) {
                             return "Mission" + std::to_string(std::get<0>(info.param).mission) +
                                    std::string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace qm::test
