/*
 * Builds the help dialog as an object tree: a framed panel, a clipped window holding one grid cell
 * per page, a row of dots beneath it, and the arrow and close buttons. All fixed texts are left
 * empty here, and what moves between pages goes through DialogHelp, which the buttons call. The
 * tree is built closed, with the backdrop inactive and "Main" at scale 0. Object names such as the
 * page numbers, "En", "Vi" and "On" are the only marks by which the parts can be told apart later.
 */
#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "scenes/shell/ShellDialogs.h"
#include "shell/DialogHelp.h"
#include "ui/Button.h"
#include "ui/CenterOnChild.h"
#include "ui/DragScrollView.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

#include <string>

namespace qm::scenes::shell {
namespace {

using look::ButtonKind;
using look::Text;

constexpr glm::vec2 kHelpSize{1100.0f, 630.0f};
constexpr glm::vec2 kHelpAt{0.0f, -28.0f};
constexpr glm::vec2 kWindow{900.0f, 450.0f};
constexpr glm::vec2 kPicture{440.0f, 320.0f};
// The picture spans x -440 to 0 and the text column 40 to 440, so both fit in the 900 wide window,
// which runs from -450 to 450.
constexpr float kPictureX = -220.0f;
constexpr float kTextX = 240.0f;
constexpr glm::vec2 kTitleBox{400.0f, 96.0f};
constexpr glm::vec2 kTextBox{400.0f, 300.0f};
constexpr float kDotsY = -262.0f;
constexpr float kDotSpacing = 36.0f;
constexpr float kDotSize = 26.0f;
// At 76 wide an arrow spans 462 to 538, between the window's edge at 450 and the panel's edge at
// 550.
constexpr float kArrowX = 500.0f;

// One page: its picture on the left, its title and text on the right in either language.
void page(Handle<Object> grid, int number) {
    auto at = look::node(grid, std::to_string(number));
    // The list moves under the window, so each page takes the presses that drag it.
    at->add<BoxCollider>(kWindow);
    at->add<DragScrollView>();
    look::picture(at, "Picture", "Help/Page" + std::to_string(number), kPicture, {kPictureX, 0});
    // Both languages are built in the same place, so only one of the two nodes can be shown at a
    // time.
    for (const char* variant : {"En", "Vi"}) {
        auto words = look::node(at, variant, {kTextX, 0});
        auto title = look::label(words, "Title", Text::Heading, "", kTitleBox, {0, kWindow.y / 2 - 60});
        title->setAlign(Label::Align::Left);
        auto text = look::label(words, "Text", Text::Body, "", kTextBox, {0, -50});
        text->setAlign(Label::Align::Left);
        text->setVerticalAlign(Label::VerticalAlign::Top);
        text->setLineSpacing(4.0f);
    }
}

// The clipped window that slides page by page.
Handle<Grid> pages(Handle<Object> main) {
    auto list = look::node(main, "Scroll View");
    auto window = list->add<Panel>();
    // The window has a panel of its own because clipping applies to a whole panel; the frame, dots
    // and arrows stay on the dialog's panel, one depth lower, uncut.
    window->setDepth(kHelpDepth + 1);
    window->setClipping(Panel::Clipping::Hard);
    window->setClipRegion({0, 0}, kWindow);
    list->add<ScrollView>()->setMovement(ScrollView::Movement::Horizontal);
    auto cells = look::node(list, "Grid");
    auto grid = cells->add<Grid>();
    grid->setArrangement(Grid::Arrangement::Rows);
    // A cell is exactly as large as the clip region, so a centred page fills the window and its
    // neighbours fall outside it. Change one size and the other must follow.
    grid->setCellSize(kWindow);
    grid->setSorting(Grid::Sorting::ByName);
    cells->add<CenterOnChild>();
    for (int n = 1; n <= DialogHelp::kPages; ++n) page(cells, n);
    // The cells are laid out once all pages exist; the pages themselves set no position.
    grid->reposition();
    return grid;
}

// Centres the row on x = 0. With sixteen pages the first dot is at -36 * 15 / 2 = -270 and the
// last at 270. Each dot carries its lit picture as an inactive child "On".
void dots(Handle<Object> main) {
    auto row = look::node(main, "Page", {0, kDotsY});
    const float first = -kDotSpacing * (DialogHelp::kPages - 1) / 2.0f;
    for (int n = 1; n <= DialogHelp::kPages; ++n) {
        auto dot = look::picture(row, std::to_string(n), "Common/Ui/DotOff", glm::vec2(kDotSize),
                                 {first + kDotSpacing * (n - 1), 0});
        look::picture(dot->objectHandle(), "On", "Common/Ui/DotOn", glm::vec2(kDotSize), {0, 0},
                      look::kDepthContent + 1)
            ->object()
            .setActive(false);
    }
}

}  // namespace

void buildDialogHelp(Object& root) {
    root.add<Panel>()->setDepth(kHelpDepth);
    auto self = root.add<DialogHelp>();
    look::backdrop(root.handle(), "BgBlack")->setActive(false);
    auto main = look::panel(root.handle(), "Main", kHelpSize, kHelpAt)->objectHandle();
    auto band = look::node(main, "Bg1", {0, kHelpSize.y / 2 - 4});
    look::ribbon(band, "Texture", "", 480.0f, {0, 0});
    pages(main);
    dots(main);
    auto previous = look::iconButton(main, "Previous", "Common/Icon/ArrowLeft", {-kArrowX, 0}, 76.0f);
    auto next = look::iconButton(main, "Next", "Common/Icon/ArrowRight", {kArrowX, 0}, 76.0f);
    auto close = look::button(main, "Close", ButtonKind::Close, {72, 76},
                              {kHelpSize.x / 2 - 26, kHelpSize.y / 2 - 26}, {}, {});
    previous->onClick.add([self] { self->PreviousPage(); });
    next->onClick.add([self] { self->NextPage(); });
    close->onClick.add([self] { self->HideDialog(); });
    // Scale 0 hides the dialog while its objects stay active.
    main->setLocalScale(glm::vec3(0.0f));
}

}  // namespace qm::scenes::shell
