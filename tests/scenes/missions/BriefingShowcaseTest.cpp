// The briefing with eight targets and the booster shop, drawn for real without a display in both languages
// and saved beside the tests' build, so that they can be looked at; it also checks on the drawing that no
// requirement line is cut by the list's window.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "BriefingFixture.h"
#include "engine/Camera.h"
#include "engine/RenderPass.h"
#include "missions/MissionControl.h"
#include "missions/MissionPowerUp.h"
#include "platform/Display.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

// Fills whatever the dialogs leave uncovered in the saved pictures.
constexpr glm::vec3 kGrass{0.47f, 0.73f, 0.27f};

class BriefingShowcaseTest : public BriefingFixture {
  protected:
    void SetUp() override {
        try {
            // The display is tried before the scene is built. GTEST_SKIP returns from SetUp, so
            // without a display neither the rest of SetUp nor the test body runs, and `shot` can
            // use the display unchecked.
            display_ = std::make_unique<Display>(DisplayOptions{.offscreen = true});
        } catch (const DisplayError& error) {
            GTEST_SKIP() << "no offscreen display: " << error.what();
        }
        BriefingFixture::SetUp();
        // The cameras exist only once the fixture's SetUp has made them.
        for (Camera* camera : Camera::all()) camera->setClearColor(kGrass);
    }
    void useLanguage(const char* language) {
        VariableSystem::language = language;
        MissionControl::SelectLanguage();
    }
    void shot(const std::string& name) {
        // Rendering does not advance the game, so one frame is run first to let the latest taps
        // and text changes reach the picture.
        frames(1);
        RenderPass pass;
        pass.render(*display_);
        const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / (name + ".png");
        display_->readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
    }
    void tapCell(Handle<Object> under, const std::string& path) {
        under->child(path)->get<Button>()->click();
    }

    std::unique_ptr<Display> display_;
};

TEST_F(BriefingShowcaseTest, BriefingAndShopInBothLanguages) {
    // Both languages go through the same scene, so each pass has to close its dialogs and undo its
    // purchases before the next one opens the briefing.
    for (const char* language : {VariableSystem::kEnglish, VariableSystem::kVietnamese}) {
        useLanguage(language);
        // Compared as a std::string, because comparing two char pointers would compare addresses
        // and not the text.
        const std::string tag = language == std::string(VariableSystem::kEnglish) ? "en" : "vi";
        // Set anew in each pass, so that purchases in the first language do not leave the second
        // with fewer diamonds.
        VariableSystem::diamond = 30;
        openBriefing();
        tapCell(right(), "Table/Item2");
        frames(1);
        right()->child("Buy")->get<Button>()->click();
        // Item5 is tapped but not bought, so the picture follows a purchase of one booster and a
        // tap on another.
        tapCell(right(), "Table/Item5");
        seconds(0.6f);
        for (auto line : lines()) {
            auto label = line->get<Label>();
            // Text can be shrunk to fit its line, so the printed size is checked, and in both
            // languages, since their lines differ in length.
            EXPECT_GE(label->printedSize(), 20.0f) << label->text() << " shrinks below the smallest text";
        }
        shot("briefing-" + tag);

        right()->child("Shop")->get<Button>()->click();
        seconds(0.5f);
        auto grid = shop().object().child("Main/Scroll View/Grid");
        tapCell(grid, "2");
        frames(1);
        shop().BuyButton();
        tapCell(grid, "17");
        seconds(0.6f);
        shot("shop-" + tag);
        shop().HideDialog();
        seconds(0.4f);
        briefing().HideDialogMission();
        seconds(0.6f);
        // The purchases are static and closing the dialogs is not relied on to clear them; the
        // second language starts with none.
        MissionPowerUp::Reset();
        DialogShop::ResetBoughtItem();
    }
}

}  // namespace
}  // namespace qm::test
