/*
 * Builds a whole dialog from the art in the tests' output folder, renders it into an offscreen
 * display and reads the pixels back. The display is opened first, and the test skips before
 * building anything when there is none. build() loads the atlas before it makes its first picture,
 * since the helpers take their sprites from it. Panel depths put the list over the dialog, and
 * widget depths order the pictures and text inside each panel.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiTest.h"
#include "engine/Atlas.h"
#include "engine/Camera.h"
#include "engine/RenderPass.h"
#include "platform/Display.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollView.h"
#include "ui/Toggle.h"
#include "ui/UiSprite.h"

namespace qm {
namespace {

// The house colours of text.
constexpr glm::vec4 kInk{0.29f, 0.17f, 0.10f, 1.0f};
// A single value fills all four components, so alpha is 1 as well.
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec3 kGrass{0.47f, 0.73f, 0.27f};
constexpr float kOutline = 3.0f;

// A screen of every kind of widget, drawn for real without a display and saved beside the tests' build, so
// that it can be looked at; it also checks on the real drawing that a clipped list stays in its window.
class ShowcaseTest : public test::UiTest {
  protected:
    // The path serves both as the object's name and as the key of the sprite, so atlas_ must be
    // loaded before the first call.
    Handle<UiSprite> picture(const std::string& path, Handle<Object> parent, glm::vec2 at, glm::vec2 size,
                             UiSprite::Type type = UiSprite::Type::Sliced, int depth = 0) {
        auto made = make(path, parent, at)->add<UiSprite>(atlas_->sprite(path), type);
        made->setSize(size);
        made->setDepth(depth);
        return made;
    }
    Handle<Label> label(const std::string& text, Handle<Object> parent, glm::vec2 at, glm::vec2 box,
                        float size, bool onPaper, Label::Align align = Label::Align::Left) {
        auto made = make("Label", parent, at)->add<Label>(text, size);
        made->setSize(box);
        made->setAlign(align);
        // Puts text over the pictures of its panel, whose depths here go no higher than 5.
        made->setDepth(10);
        made->setColor(onPaper ? kInk : kWhite);
        // White text gets an ink outline to stand out from coloured art; ink on paper goes
        // without.
        if (!onPaper) made->setOutline(kInk, kOutline);
        return made;
    }
    Handle<Button> button(const std::string& caption, glm::vec2 at, const std::string& sprite) {
        auto body = picture(sprite, dialog_, at, {210, 76});
        // The caption is a child of the body, so it follows the body's scale when the button dips.
        // Its box leaves (210 - 180) / 2 = 15 units free at each side.
        label(caption, body.get()->objectHandle(), {0, 3}, {180, 56}, 32, false, Label::Align::Center);
        return body->object().add<Button>();
    }
    void build();

    std::unique_ptr<Atlas> atlas_;
    Handle<Object> dialog_;
    Handle<Object> list_;
};

void ShowcaseTest::build() {
    atlas_ = std::make_unique<Atlas>(std::filesystem::path(QM_TEST_BIN_DIR) / "assets" / "art");
    camera_->get<Camera>()->setClearColor(kGrass);
    dialog_ = make("Dialog", {}, {0, -10});
    dialog_->add<Panel>()->setDepth(1);
    picture("Common/Ui/Panel", dialog_, {0, 0}, {820, 580});
    picture("Common/Ui/Ribbon", dialog_, {0, 250}, {520, 112}, UiSprite::Type::Sliced, 5);
    label("NHIỆM VỤ 12", dialog_, {0, 256}, {330, 52}, 40, false, Label::Align::Center);

    label("Harvest 8 wheat", dialog_, {-170, 170}, {330, 40}, 28, true);
    label("Chạm để thu hoạch nhé. Nhiệm vụ hoàn thành xuất sắc!", dialog_, {-170, 95}, {330, 96}, 28, true);
    label("Ắ Ẫ Ặ Ỗ Ữ ỵ — Đóng", dialog_, {-170, 20}, {330, 44}, 30, true);

    // The sound switch: a box with a star mark, switched on from code.
    auto box = picture("Common/Ui/ButtonGoGrey", dialog_, {-310, -55}, {64, 64});
    // A child of the box and one depth above it, so the star moves with the box and is drawn over
    // it.
    auto mark =
        picture("Common/Icon/Star", box->object().handle(), {0, 0}, {52, 52}, UiSprite::Type::Simple, 1);
    auto toggle = box->object().add<Toggle>();
    toggle->setCheckmark(mark);
    toggle->setValue(true);
    label("Âm thanh / Sound", dialog_, {-150, -55}, {240, 40}, 26, true);

    picture("Common/Ui/ButtonGoGrey", dialog_, {-170, -125}, {330, 36});
    // Lies exactly over the grey track, one depth up, so the track shows wherever the fill is cut
    // away.
    auto fill = picture("Common/Ui/ButtonGo", dialog_, {-170, -125}, {330, 36}, UiSprite::Type::Sliced, 1);
    auto bar = fill->object().add<ProgressBar>();
    bar->setForeground(fill);
    // A sliced foreground is shortened with its left end in place: 330 * 0.65 = 214.5 units
    // remain.
    bar->setValue(0.65f);

    // A list of goods in a clipped window, scrolled so that a row is cut by its edge.
    list_ = make("Scroll View", dialog_, {200, 40});
    auto window = list_->add<Panel>();
    // One above the dialog's panel, so everything in the list is drawn after the dialog's own
    // widgets.
    window->setDepth(2);
    window->setClipping(Panel::Clipping::Hard);
    window->setClipRegion({0, 0}, {330, 250});
    list_->add<ScrollView>();
    auto rows = make("Grid", list_, {0, 95});
    auto grid = rows->add<Grid>();
    grid->setArrangement(Grid::Arrangement::Columns);
    // Five rows of 70 make 350 in a window of 250, so there is something to scroll.
    grid->setCellSize({330, 70});
    const char* goods[][2] = {{"Factory/Button/Images/Material/1.wheat", "Lúa mì (8/8)"},
                              {"Factory/Button/Images/Product/00", "Bánh mì (14/12)"},
                              {"Factory/Button/Images/Material/2.tomato", "Cà chua (3/5)"},
                              {"Common/Icon/Coin", "Earned 3,000 $"},
                              {"Common/Icon/Diamond", "Kim cương: 24"}};
    for (const auto& [icon, text] : goods) {
        // The place is only provisional: reposition() moves each row into its cell once all of
        // them exist.
        auto row = picture("Common/Ui/ButtonGoGrey", rows, {0, 0}, {320, 62});
        picture(icon, row->object().handle(), {-125, 0}, {54, 54}, UiSprite::Type::Simple, 1);
        label(text, row->object().handle(), {35, 0}, {240, 44}, 26, false);
    }
    grid->reposition();
    // Comes after the rows are in place. The first row's centre rises from 95 to 135, so its
    // picture spans 104 to 166 and the window's edge at 125 cuts through it.
    list_->get<ScrollView>()->moveRelative({0, 40});

    auto retry = button("Thử lại", {-120, -215}, "Common/Ui/ButtonGo");
    // The pictures are set first, so that disabling the button below can show the grey one.
    retry->setSprites(atlas_->sprite("Common/Ui/ButtonGo"), nullptr,
                      atlas_->sprite("Common/Ui/ButtonGoGrey"));
    retry->setInteractable(false);
    button("OK", {120, -215}, "Common/Ui/ButtonGo");
}

TEST_F(ShowcaseTest, DrawsEveryWidgetAndKeepsTheListInItsWindow) {
    std::unique_ptr<Display> display;
    try {
        // Only a DisplayError leads to a skip; another exception would still fail the test.
        display = std::make_unique<Display>(DisplayOptions{.offscreen = true});
    } catch (const DisplayError& error) {
        GTEST_SKIP() << "no offscreen display: " << error.what();
    }
    build();
    // Gives components that do their work on starting, such as the grids, their turn before the
    // drawing.
    frames(2);
    RenderPass pass;
    pass.render(*display);
    const Image shot = display->readPixels();
    const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / "ui-showcase.png";
    shot.savePng(file);
    std::cout << "saved " << file.string() << "\n";

    // Just outside the list's window, above and below it, lies only the paper of the dialog (which shades
    // from top to bottom, so each line is compared with the paper left of the window).
    const glm::vec4 window = *list_->get<Panel>()->screenClip(camera_->get<Camera>()->view());
    for (int y : {int(window.y) - 4, int(window.y + window.w) + 3}) {
        // Sampled 12 px left of the window, still on the dialog: the window begins at 200 - 165 =
        // 35 in the dialog's units, and the text on the left ends before 0.
        const uint32_t paper = shot.at(int(window.x) - 12, y);
        // Samples every tenth pixel and stays 20 px clear of the window's sides.
        for (int x = int(window.x) + 20; x < int(window.x + window.z) - 20; x += 10)
            EXPECT_EQ(shot.at(x, y), paper) << "at " << x << ", " << y;
    }
    EXPECT_GT(pass.drawList().batches().size(), 0u);
}

}  // namespace
}  // namespace qm
