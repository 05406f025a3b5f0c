// The booster shop: the grid of seventeen boosters on the left, the selected one large with its name, detail,
// price and Buy on the right.

#include "engine/Object.h"
#include "missions/DialogShop.h"
#include "scenes/common/Look.h"
#include "scenes/missions/BriefingParts.h"
#include "scenes/missions/BriefingTemplates.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions {
namespace {

using look::ButtonKind;
using look::Text;

constexpr glm::vec2 kMainSize{1060.0f, 560.0f};
constexpr glm::vec2 kMainAt{0.0f, -20.0f};
constexpr float kTop = kMainSize.y / 2.0f;
// The grid's card is 680 wide around -170, so it ends at 170; the side card, 300 wide around
// kSideX, begins at 195. Moving or widening one of them uses up that gap of 25.
constexpr glm::vec2 kGridAt{-170.0f, -16.0f};
constexpr glm::vec2 kGridWindow{660.0f, 360.0f};
constexpr float kCell = 108.0f;
constexpr int kCellsPerRow = 6;
constexpr float kRows = 3.0f;
constexpr float kSideX = 345.0f;
constexpr float kIconScale = 1.5f;

void boosterGrid(Handle<Object> main) {
    auto left = look::node(main, "BgLeft", kGridAt);
    look::picture(left, "Card", "Common/Ui/Card", kGridWindow + glm::vec2(20.0f), {0, 0}, 12);
    // The ribbon is a child of the shifted left node, so the grid's offset is subtracted again:
    // {170, 292} here is {0, 276} in Main, centred on its top edge.
    look::ribbon(left, "Logo", "", 480.0f, {-kGridAt.x, kTop - kGridAt.y - 4});
    auto scroll = look::node(main, "Scroll View", kGridAt);
    auto window = scroll->add<Panel>();
    window->setDepth(kShopDepth + 1);
    window->setClipping(Panel::Clipping::Hard);
    window->setClipRegion({0, 0}, kGridWindow);
    scroll->add<ScrollView>()->setDisableDragIfFits(true);
    // The centre of the top left cell: -108 * 5 / 2 = -270 across and 108 * 2 / 2 = 108 up, which
    // centres a block of six by three. That block measures 648 by 324 and fits the window, so
    // seventeen cells need no dragging.
    const glm::vec2 first{-kCell * (kCellsPerRow - 1) / 2.0f, kCell * (kRows - 1.0f) / 2.0f};
    auto grid = look::node(scroll, "Grid", first)->add<Grid>();
    grid->setCellSize(glm::vec2(kCell));
    grid->setPerLine(kCellsPerRow);
    // The order on screen comes from the cells' names and not from the order in which they are
    // added.
    grid->setSorting(Grid::Sorting::ByName);
    scroll->setActive(false);
}

void selectedBooster(Handle<Object> main, Handle<DialogShop> shop) {
    auto right = look::node(main, "BgRight", {kSideX, kGridAt.y});
    look::picture(right, "Card", "Common/Ui/Card", {300, kGridWindow.y + 20}, {0, 0}, 12);
    // An empty node: whatever is put under it appears at one and a half times its size.
    auto icon = look::node(right, "Icon", {0, 110});
    icon->setLocalScale(glm::vec3(kIconScale));
    look::label(right, "Name", Text::Heading, "", {270, 44}, {0, 0});
    // The description and the Buy button hang on Main and not on BgRight, so they need kSideX to
    // line up with the card.
    look::label(main, "Description", Text::Small, "", {268, 90}, {kSideX, -95});
    auto buy = look::button(main, "Buy", ButtonKind::Go, {210, 70}, {kSideX, -178}, {}, {});
    priceOn(buy->objectHandle(), 210.0f);
    buy->onClick.add([shop] { shop->BuyButton(); });
}

}  // namespace

void buildShop(Handle<Object> root) {
    auto black = look::backdrop(root, "BgBlack");
    black->setActive(false);
    auto main = look::panel(root, "Main", kMainSize, kMainAt)->objectHandle();
    main->setLocalScale(glm::vec3(0.0f));
    // DialogShop must exist before selectedBooster and the close button, whose handlers capture
    // its handle.
    auto shop = root->add<DialogShop>();
    boosterGrid(main);
    selectedBooster(main, shop);
    auto close = look::button(main, "Close", ButtonKind::Close, {64, 64}, {kMainSize.x / 2 - 20, kTop - 20});
    close->onClick.add([shop] { shop->HideDialog(); });
    // Main is switched off last, when its whole tree is built; like its zero scale, this keeps the
    // shop hidden until it is opened.
    main->setActive(false);
}

}  // namespace qm::scenes::missions
