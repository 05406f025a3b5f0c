#include <gtest/gtest.h>

#include "scenes/missions/LookCheck.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "engine/RenderPass.h"
#include "frame/CommonObjectScript.h"
#include "platform/Display.h"
#include "ui/Panel.h"

namespace qm::test {
namespace {

// The smallest size a printed letter may shrink to and stay readable, px.

// Each general dialog laid out in both languages: every caption fits its box at a readable size and lies on
// the screen; and each is drawn for real without a display and saved beside the tests' build to be looked at.
class ShellDialogsLookTest : public DialogsFixture {
  protected:
    void openAll(const char* language) {
        VariableSystem::language = language;
        MissionControl::SelectLanguage();
        CommonObjectScript::isViewPoppup = false;
        setting().ShowDialogSetting();
        frames(2);
        help().ShowDialog();
        CommonObjectScript::isViewPoppup = false;
        info().ShowDialog();
        CommonObjectScript::isViewPoppup = false;
        share().ShowDialog();
        frames(kSettle);
    }
    // Every caption of the dialog fits and lies inside its window.
    void expectCaptionsFit(const char* name) {
        test::LookCheck::expectCaptionsFit(*at(name), cameras_.ui->get<Camera>()->view());
    }
    // Only the one dialog shows while it is drawn.
    void solo(const char* name) {
        for (const char* other : {"DialogSetting", "DialogHelp", "DialogInfo", "DialogShare"})
            at(other)->setActive(std::string(other) == name);
    }
};

TEST_F(ShellDialogsLookTest, EveryCaptionFitsItsBoxInBothLanguages) {
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        openAll(language);
        for (const char* name : {"DialogSetting", "DialogInfo", "DialogShare"}) expectCaptionsFit(name);
        for (int page = 1; page <= DialogHelp::kPages; ++page) {
            SCOPED_TRACE("help page " + std::to_string(page));
            ASSERT_EQ(help().centredPage(), page);
            expectCaptionsFit("DialogHelp");
            help().NextPage();
            frames(kSettle);
        }
    }
}

TEST_F(ShellDialogsLookTest, DrawsEachDialogInBothLanguages) {
    std::unique_ptr<Display> display;
    try {
        display = std::make_unique<Display>(DisplayOptions{.offscreen = true});
    } catch (const DisplayError& error) {
        GTEST_SKIP() << "no offscreen display: " << error.what();
    }
    for (const char* language : {"English", "Vietnamese"}) {
        openAll(language);
        for (const char* name : {"DialogSetting", "DialogHelp", "DialogInfo", "DialogShare"}) {
            solo(name);
            frames(2);
            RenderPass pass;
            pass.render(*display);
            const Image shot = display->readPixels();
            const auto file = std::filesystem::path(QM_TEST_BIN_DIR) /
                              (std::string("dialog-") + name + "-" + language + ".png");
            shot.savePng(file);
            std::cout << "saved " << file.string() << "\n";
            // The dialog drew something over the grass in the middle of the screen.
            EXPECT_GT(pass.drawList().batches().size(), 0u) << name;
        }
        // A later page of the help, for a look at a second picture and text.
        solo("DialogHelp");
        for (int i = 0; i < 9; ++i) help().NextPage();
        frames(kSettle);
        RenderPass pass;
        pass.render(*display);
        display->readPixels().savePng(std::filesystem::path(QM_TEST_BIN_DIR) /
                                      (std::string("dialog-DialogHelp10-") + language + ".png"));
        solo("none");
        for (const char* name : {"DialogSetting", "DialogHelp", "DialogInfo", "DialogShare"})
            at(name)->setActive(true);
    }
}

}  // namespace
}  // namespace qm::test
