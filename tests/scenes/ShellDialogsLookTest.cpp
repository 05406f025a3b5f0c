#include <gtest/gtest.h>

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
constexpr float kReadable = 20.0f;
constexpr glm::vec4 kScreen{0.0f, 0.0f, 1280.0f, 720.0f};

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
    // Every label under the dialog, shown or not, fits its box; a shown one that reaches into its window (the
    // screen, or the clipped list it scrolls in) lies wholly inside it, so nothing is cut off.
    void expectCaptionsFit(const char* name) {
        const RenderView view = cameras_.ui->get<Camera>()->view();
        for (const Handle<Label>& label : at(name)->getAllInChildren<Label>(true)) {
            if (label->text().empty()) continue;
            SCOPED_TRACE(label->object().path() + " \"" + label->text() + "\"");
            EXPECT_TRUE(label->layout().fits);
            EXPECT_GE(label->printedSize(), kReadable);
            if (!label->object().activeInHierarchy()) continue;
            const glm::vec4 window = label->panel()->screenClip(view).value_or(kScreen);
            const glm::vec4 box = label->screenRect(view);
            const bool reaches = box.x < window.x + window.z && box.x + box.z > window.x &&
                                 box.y < window.y + window.w && box.y + box.w > window.y;
            if (!reaches) continue;
            EXPECT_GE(box.x, window.x - 0.5f);
            EXPECT_GE(box.y, window.y - 0.5f);
            EXPECT_LE(box.x + box.z, window.x + window.z + 0.5f);
            EXPECT_LE(box.y + box.w, window.y + window.w + 0.5f);
        }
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
