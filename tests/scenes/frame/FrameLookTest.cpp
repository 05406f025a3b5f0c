/*
 * Measures every non-empty HUD caption in English and in Vietnamese and, where an offscreen
 * display can be made, saves a picture of each stop. The first test opens a mission with two new
 * items, tours the scenes, opens the popups one after another and leaves through the quit dialog,
 * so each language pass starts from the "Mission" scene. The other two start a mission, measure
 * the day plate and destroy the HUD before the next pass. In every pass the language is set before
 * the mission starts.
 */
#include "scenes/frame/FrameTest.h"

#include "engine/Camera.h"
#include "engine/RenderPass.h"
#include "platform/Display.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

namespace qm::test {
namespace {

constexpr float kReadable = 20.0f;
// Laid out as x, y, width, height in pixels, y down. The checks below use z and w directly as the
// right and bottom limits, which works because x and y are zero.
constexpr glm::vec4 kScreen{0.0f, 0.0f, 1280.0f, 720.0f};

// The HUD and each popup in both languages: every caption fits its box at a readable size and on the screen,
// and each is drawn for real without a display and saved beside the tests' build to be looked at.
class FrameLook : public FrameTest {
  protected:
    void inLanguage(const char* language) {
        // The two calls below take no argument, so the choice has to be in VariableSystem before
        // they run.
        VariableSystem::language = language;
        MissionControl::SelectLanguage();
        FactoryScenesController::SelectLanguage();
    }
    // Reads the layout as it stands and runs no frames itself, so callers let the popup or scene
    // settle first. Failures don't stop the loop; one run reports every bad caption, each with its
    // path and text.
    void expectCaptionsFit(Handle<Object> under) {
        auto camera = Object::find("UI Camera");
        const RenderView view = camera->get<Camera>()->view();
        for (const Handle<Label>& label : under->getAllInChildren<Label>(false)) {
            if (label->text().empty()) continue;
            SCOPED_TRACE(label->object().path() + " \"" + label->text() + "\"");
            EXPECT_TRUE(label->layout().fits);
            EXPECT_GE(label->printedSize(), kReadable);
            const glm::vec4 box = label->screenRect(view);
            // A label inside a panel is seen only through that panel's clip; one without a panel
            // or without a clip is measured against the whole screen.
            const glm::vec4 window =
                label->panel() ? label->panel()->screenClip(view).value_or(kScreen) : kScreen;
            // A caption that starts beyond the right or lower edge of its window can't be seen
            // there, so the screen limits don't apply. With a window at x 200 and 400 wide, a box
            // at x 610 is skipped because 610 > 600. The fit and size checks above have already
            // run for it.
            if (box.x > window.x + window.z || box.y > window.y + window.w) continue;
            // Half a pixel of slack absorbs rounding: a box at x 1000 that is 280.4 wide ends at
            // 1280.4 and still passes.
            EXPECT_GE(box.x, kScreen.x - 0.5f);
            EXPECT_GE(box.y, kScreen.y - 0.5f);
            EXPECT_LE(box.x + box.z, kScreen.z + 0.5f);
            EXPECT_LE(box.y + box.w, kScreen.w + 0.5f);
        }
    }
    void shoot(Display* display, const std::string& name) {
        // The display is null when none could be made; the caption checks then still run without
        // pictures.
        if (!display) return;
        RenderPass pass;
        pass.render(*display);
        const auto folder = std::filesystem::path(QM_TEST_BIN_DIR) / "frame-look";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        display->readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
    }
    // A mission in the middle of play: some money, rating, days gone, a warning and goods in store.
    void midMission() {
        hud().AddDollar(11450);
        hud().AddStar(62);
        // 30 seconds are 1800 frames of play, which is how the mission gets its elapsed days.
        seconds(30.0f);
        WarningTextView("Harvest farm !", 8);
        CommonObjectScript::material(1) = 12;
        CommonObjectScript::material(5) = 0;
        StorageController::checknewMaterial(4);
        CommonObjectScript::material(3) = 7;
        frames(3);
    }
};

TEST_F(FrameLook, TheHudAndItsPopupsFitAndAreDrawnInBothLanguages) {
    // Declared outside the language loop so that one display serves every picture; it stays null
    // if the constructor throws.
    std::unique_ptr<Display> display;
    try {
        display = std::make_unique<Display>(DisplayOptions{.offscreen = true});
    } catch (const DisplayError& error) {
        std::cout << "no offscreen display, only the layout is checked: " << error.what() << "\n";
    }
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        inLanguage(language);
        Assets::Scripts::Common::NewItem field, product;
        field.type = "breed";
        product.type = "product";
        product.id = 8;
        startMission({.days = 9, .newItems = {field, product}});
        frames(40);
        // Looked up once per language and checked after every scene change below, which relies on
        // the HUD object surviving scene loads.
        auto root = Object::findWithTag(CommonObjectScript::kTag);
        expectCaptionsFit(root);
        shoot(display.get(), std::string("NewItems-") + language);
        back();
        seconds(1.0f);
        midMission();
        for (const char* scene : {"Farm", "Factory", "Store", "Town", "VilageResearch"}) {
            // The mission already starts on the farm, so the first round checks it without loading
            // it again.
            if (Scenes::current() != scene) goTo(scene);
            if (std::string(scene) == "Farm") hud().WarningVisible(CommonObjectScript::Button::Factory);
            frames(20);
            expectCaptionsFit(root);
            shoot(display.get(), std::string("Hud-") + scene + "-" + language);
        }
        goTo("Farm");
        hud().Storage_Click();
        seconds(1.0f);
        expectCaptionsFit(root);
        shoot(display.get(), std::string("Storage-") + language);
        back();
        seconds(1.0f);
        hud().ChangeDolar(350);
        seconds(1.0f);
        expectCaptionsFit(root);
        shoot(display.get(), std::string("Exchange-") + language);
        back();
        seconds(1.0f);
        hud().Pause_Click();
        seconds(1.0f);
        expectCaptionsFit(root);
        shoot(display.get(), std::string("Pause-") + language);
        tap(std::string("PanelPause/Main/Quit"));
        seconds(1.0f);
        expectCaptionsFit(root);
        shoot(display.get(), std::string("Quit-") + language);
        tap(std::string("PanelComfirmExit/Main/Ok"));
        // Waits until the map scene is current and the loading overlay is gone, so the next
        // language doesn't start its mission in the middle of a load.
        settle("Mission");
    }
}

// A long mission's day count has three digits; the longer Vietnamese plate still shows it at full size.
TEST_F(FrameLook, AThreeDigitDayCountFitsThePlateUnshrunkInBothLanguages) {
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        inLanguage(language);
        startMission({.days = 120});
        frames(5);
        auto left = Object::find("CommonObject/FrameObject/Fr_days/Pill/DaysLeft");
        ASSERT_TRUE(left);
        auto label = left->get<Label>();
        EXPECT_NE(label->text().find("120"), std::string::npos) << label->text();
        // Equal sizes mean that the label did not shrink its text to make it fit.
        EXPECT_FLOAT_EQ(label->printedSize(), label->fontSize()) << label->text();
        // The HUD outlives scene loads, so it is removed here and given a frame to go; the next
        // pass then measures a HUD made for its own language.
        hud().object().destroy();
        frames(1);
    }
}

// The weekday and the days left lean on the dot between them from either side, a short English weekday as
// much as a long Vietnamese one, and a three-digit count still leaves the dot clear.
TEST_F(FrameLook, TheDayPlatesTextsSitCloseOnEitherSideOfTheDot) {
    constexpr float kMostGap = 12.0f;
    for (const char* language : {"English", "Vietnamese"})
        for (int days : {9, 120}) {
            SCOPED_TRACE(fmt::format("{}, {} days", language, days));
            inLanguage(language);
            startMission({.days = days});
            frames(5);
            auto pill = Object::find("CommonObject/FrameObject/Fr_days/Pill");
            ASSERT_TRUE(pill);
            auto weekday = pill->child("Weekday")->get<Label>();
            auto left = pill->child("DaysLeft")->get<Label>();
            auto dot = pill->child("Dot");
            // Gives the left and right ends of the printed text, not of the label's box, in the
            // pill's local x. For a middle of 50, a box 100 wide and text 60 wide, left alignment
            // gives 0 to 60, right 40 to 100 and centred 20 to 80.
            const auto printed = [](Label& label) {
                const float middle = label.object().localPosition().x;
                const float half = label.size().x / 2.0f, width = label.layout().printed.x;
                switch (label.align()) {
                    case Label::Align::Left:
                        return glm::vec2(middle - half, middle - half + width);
                    case Label::Align::Right:
                        return glm::vec2(middle + half - width, middle + half);
                    default:
                        return glm::vec2(middle - width / 2.0f, middle + width / 2.0f);
                }
            };
            const float dotLeft = dot->localPosition().x - dot->get<Widget>()->size().x / 2.0f;
            const float dotRight = dotLeft + dot->get<Widget>()->size().x;
            // Gaps from the weekday's right end to the dot and from the dot to the left end of the
            // day count. All three are children of the pill, so their local positions compare
            // directly; a negative gap would mean an overlap.
            const float before = dotLeft - printed(*weekday).y, after = printed(*left).x - dotRight;
            EXPECT_GE(before, 2.0f) << weekday->text();
            EXPECT_GE(after, 2.0f) << left->text();
            EXPECT_LE(before, kMostGap) << weekday->text();
            EXPECT_LE(after, kMostGap) << left->text();
            hud().object().destroy();
            frames(1);
        }
}

}  // namespace
}  // namespace qm::test
