// The farm and store tutorials drawn for real at every step, in both languages, saved beside the tests' build
// to be looked at; the speech line always fits its bubble.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/RenderPass.h"
#include "platform/Display.h"
#include "scenes/frame/GuideFixture.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

// The smallest printed size accepted for a speech line.
constexpr float kReadable = 20.0f;

struct Case {
    int mission;
    const char* language;
};

class GuideLook : public GuideFixture, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        try {
            // Made before the game is set up and released after it is torn down, so the display
            // outlives everything that the fixture creates.
            display_ = std::make_unique<Display>(DisplayOptions{.offscreen = true});
        } catch (const DisplayError& error) {
            std::cout << "no offscreen display, only the layout is checked: " << error.what() << "\n";
        }
        GuideFixture::SetUp();
    }
    void TearDown() override {
        GuideFixture::TearDown();
        display_.reset();
    }
    // A picture each time the tutorial shows a new step.
    void shootNewStep() {
        // Identifies a step by the scene and three counters. On the farm at step 3, with no store
        // guide (-1) and a panel count of 0, it reads "Farm3--1-0".
        const std::string at = Scenes::current() + std::to_string(farmStep()) + "-" +
                               std::to_string(shopStep()) + "-" +
                               std::to_string(CreatAndControlPanelHelp::countClickHelpPanel);
        // Several moves may pass within one step; only the first of them takes a picture.
        if (at == last_) return;
        last_ = at;
        // Gives the new step's hand and speech panel time to appear before they are checked and
        // drawn. The file keeps the name taken before this wait.
        seconds(1.2f);
        if (auto panel = speech(); panel && panel->label && panel->shown()) {
            EXPECT_TRUE(panel->label->layout().fits) << panel->textView;
            EXPECT_GE(panel->label->printedSize(), kReadable) << panel->textView;
        }
        if (!display_) return;
        RenderPass pass;
        pass.render(*display_);
        const auto folder = std::filesystem::path(QM_TEST_BIN_DIR) / "guide-look";
        std::filesystem::create_directories(folder);
        // The running number keeps the pictures in playing order and stops a step that comes back
        // later from overwriting its earlier picture.
        const auto file = folder / (std::to_string(GetParam().mission) + "-" + GetParam().language + "-" +
                                    std::to_string(++shots_) + "-" + at + ".png");
        display_->readPixels().savePng(file);
    }

  private:
    std::unique_ptr<Display> display_;
    std::string last_;
    int shots_ = 0;
};

TEST_P(GuideLook, EveryStepIsDrawn) {
    startMission(GetParam().mission, GetParam().language);
    // Each step is drawn before the move that may leave it. The limit of 300 moves ends the loop
    // for a mission whose tutorial doesn't finish here.
    for (int k = 0; k < 300 && !tutorialDone(); ++k) {
        shootNewStep();
        move();
    }
    // Draws the state after the last move, which the loop has not seen.
    shootNewStep();
    // Missions 2, 4 and 8 pass without a finished tutorial; for them the run only checks and draws
    // the steps it reached.
    EXPECT_TRUE(tutorialDone() || GetParam().mission == 2 || GetParam().mission == 8 ||
                GetParam().mission == 4);
}

INSTANTIATE_TEST_SUITE_P(Missions, GuideLook,
                         ::testing::Values(Case{1, "English"}, Case{1, "Vietnamese"}, Case{3, "Vietnamese"},
                                           Case{6, "English"}, Case{9, "Vietnamese"}, Case{4, "Vietnamese"},
                                           Case{2, "Vietnamese"}, Case{8, "English"}),
                         [](const auto& info) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // such as "Mission1English".
                             return "Mission" + std::to_string(info.param.mission) + info.param.language;
                         });

}  // namespace
}  // namespace qm::test
