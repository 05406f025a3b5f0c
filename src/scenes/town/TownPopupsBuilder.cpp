// The town's building popups: the supermarket, advertising and the lucky wheel.

#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "scenes/common/Look.h"
#include "scenes/town/TownLook.h"
#include "scenes/town/TownScenes.h"
#include "town/ContainerItemProductController.h"
#include "town/ItemWheelController.h"
#include "town/LotteryController.h"
#include "town/MaketController.h"
#include "town/MutilmediaController.h"
#include "town/NavigatorController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <algorithm>
#include <cmath>

namespace qm::scenes::town {
namespace {

// The tile count must be a multiple of the columns: 12 / 4 gives 3 full rows, while a remainder
// would be dropped from kShopRows.
constexpr int kShopTiles = 12;
constexpr int kShopColumns = 4;
constexpr int kShopRows = kShopTiles / kShopColumns;
// The height that holds all three rows. Their centres then lie at y = 150, 10 and -130, and
// laidOut takes 140 off for each row that is not needed.
constexpr float kShopHeight = 560.0f;
constexpr float kShopRowHeight = 140.0f;
// From the panel's top edge down to the middle of the first row.
constexpr float kShopFirstRow = 130.0f;

// Serves controllers that have both ButtonCloseClick and Invisible. The lottery's controller names
// these methods differently and therefore calls popupFrame itself.
template <class Popup>
PopupFrame frameOf(Handle<Object> root, Handle<Popup> self, glm::vec2 size, const char* closing) {
    return popupFrame(
        *root, size, closing,
        [self] {
            if (self) self->ButtonCloseClick();
        },
        [self] {
            if (self) self->Invisible();
        });
}

}  // namespace

// Makes all twelve tiles up front, switched off, and leaves a laidOut callback on the controller
// that fits the panel to the number of goods. Goods therefore never need new tiles here, but no
// more than twelve can be shown.
Handle<Object> buildSupermarket(Handle<Object> parent) {
    auto root = look::node(parent, "PopupSupermarket");
    auto self = root->add<MaketController>();
    PopupFrame frame = frameOf(root, self, {860, kShopHeight}, "Invisible");
    self->labelTop = frame.title;
    // The popup's root is in the screen's pixel space, where the storage button lies at (-570, -300).
    self->panelFrame = root;
    for (int tile = 0; tile < kShopTiles; ++tile) {
        // The remainder gives the column and the whole division the row. Tile 5 is column 1, row
        // 1, so it lies at x = -100, y = 280 - 130 - 140 = 10.
        const glm::vec2 at{-300.0f + 200.0f * (tile % kShopColumns),
                           kShopHeight / 2.0f - kShopFirstRow - kShopRowHeight * (tile / kShopColumns)};
        auto card = look::picture(frame.body, "Item" + std::to_string(tile), "Common/Ui/Card", {176, 128}, at,
                                  look::kDepthContent);
        card->object().add<BoxCollider>(glm::vec2(176, 128));
        auto item = card->object().add<ContainerItemProductController>();
        // Each tile gets a handle back to the popup's controller, and the controller lists the
        // tile below, so the two can reach each other.
        item->maket = self;
        item->picture = look::picture(card->objectHandle(), "Picture", "Factory/Button/Images/Product/00",
                                      {72, 72}, {0, 18}, look::kDepthContent + 1);
        look::picture(card->objectHandle(), "Coin", "Common/Icon/Coin", {30, 30}, {-34, -40},
                      look::kDepthContent + 2);
        item->labelCost =
            look::label(card->objectHandle(), "Cost", look::Text::Body, "", {90, 34}, {16, -40});
        auto button = card->object().add<Button>();
        button->setTarget(card);
        button->onClick.add([item] {
            if (item) item->OnClick();
        });
        // Pushed in tile order, because laidOut works out a tile's row from its index in this
        // list.
        self->listContainerItemProduct.push_back(item);
        card->object().setActive(false);
    }
    // The panel holds as many rows as there are goods, so that a short list leaves no empty paper.
    self->laidOut = [self, body = frame.body](int tiles) {
        if (!self) return;
        // Adding 3 before dividing by 4 rounds up: 4 goods take 1 row and 5 take 2. The clamp
        // keeps one row for an empty list and stops at three for more than 12.
        const int rows = std::clamp((tiles + kShopColumns - 1) / kShopColumns, 1, kShopRows);
        // Two rows give 560 - 140 = 420, and one row gives 280.
        const float height = kShopHeight - kShopRowHeight * static_cast<float>(kShopRows - rows);
        fitPopupHeight(body, height);
        // Every tile is moved, including those past the given count, so none keeps a place that
        // belonged to another height.
        for (std::size_t tile = 0; tile < self->listContainerItemProduct.size(); ++tile) {
            const auto& item = self->listContainerItemProduct[tile];
            if (!item) continue;
            const int row = static_cast<int>(tile) / kShopColumns;
            const glm::vec3 at = item->object().localPosition();
            // The panel shrinks around its centre, so its top edge comes down and the rows must
            // follow it. At a height of 420 the first two rows lie at y = 80 and -60. The column's
            // x is kept.
            item->object().setLocalPosition(
                {at.x, height / 2.0f - kShopFirstRow - kShopRowHeight * static_cast<float>(row), at.z});
        }
    };
    root->setActive(false);
    return root;
}

// Builds one card per medium over a shared details area. The medium's number indexes the handlers,
// the pictures and the controller's lists alike, so their orders must agree.
Handle<Object> buildMultimedia(Handle<Object> parent) {
    auto root = look::node(parent, "PopupMultimedia");
    auto self = root->add<MutilmediaController>();
    PopupFrame frame = frameOf(root, self, {900, 560}, "InVisible");
    self->textFrame[0] = frame.title;
    using Handler = void (MutilmediaController::*)();
    // Runs parallel to the pictures below. Both tables need at least kMedia entries, since the
    // loop reads them without a check.
    const Handler handlers[] = {&MutilmediaController::Flyer_Click, &MutilmediaController::Magazine_Click,
                                &MutilmediaController::Internet_Click, &MutilmediaController::Radio_Click,
                                &MutilmediaController::Tivi_Click};
    const char* pictures[] = {"Flyer", "Magazine", "Internet", "Radio", "TV"};
    for (int medium = 0; medium < MutilmediaController::kMedia; ++medium) {
        const auto at = static_cast<std::size_t>(medium);
        auto card = look::picture(frame.body, pictures[medium], "Town/Media/Card", {150, 150},
                                  {-340.0f + 170.0f * medium, 130.0f}, look::kDepthContent);
        card->object().add<BoxCollider>(glm::vec2(150, 150));
        look::picture(card->objectHandle(), "Picture", std::string("Town/Media/") + pictures[medium],
                      {96, 96}, {0, 14}, look::kDepthContent + 1);
        self->listLabelNameType[at] =
            look::label(card->objectHandle(), "Label", look::Text::Caption, "", {140, 34}, {0, -52});
        // The lock is 50 wide and centred at (50, 50), so it ends at 75, flush with the card's top
        // right corner. Its depth keeps it over the card's picture.
        self->texttureLockForms[at] = look::picture(card->objectHandle(), "Lock", "Common/Icon/Lock",
                                                    {50, 50}, {50, 50}, look::kDepthText + 2)
                                          ->objectHandle();
        auto button = card->object().add<Button>();
        button->setTarget(card);
        // The one method pointer is copied into the callback, since the table is local to this
        // call and is gone by the time of a press.
        const Handler handler = handlers[medium];
        button->onClick.add([self, handler] {
            if (self) ((*self).*handler)();
        });
        self->listType[at] = button;
    }
    auto details = look::node(frame.body, "PanelLabel", {0, -70});
    self->PanelLabel = details;
    look::picture(details, "Paper", "Common/Ui/Row", {760, 190}, {0, 0}, look::kDepthContent);
    self->labelDescription[0] = look::label(details, "Heading", look::Text::Heading, "", {700, 44}, {0, 66});
    const char* rows[] = {"Increase", "Time", "Cost"};
    // Rows lie at y = 20, -26 and -72. Captions go to indices 1 to 3, because 0 is the heading,
    // while values go to 0 to 2, so a caption's index is one above that of its value.
    for (int row = 0; row < 3; ++row) {
        const float y = 20.0f - 46.0f * row;
        self->labelDescription[static_cast<std::size_t>(row + 1)] = look::label(
            details, std::string(rows[row]) + "Caption", look::Text::Body, "", {300, 40}, {-200, y});
        self->listlabelData[static_cast<std::size_t>(row)] =
            look::label(details, std::string(rows[row]) + "Value", look::Text::Body, "", {300, 40}, {160, y});
    }
    // Advertising is paid in dollars: the coin beside the price.
    look::picture(details, "CostIcon", "Common/Icon/Coin", {36, 36}, {270, 20.0f - 46.0f * 2},
                  look::kDepthText);
    // Index 3 of the values gets a real label that is switched off at once: the handle is filled,
    // yet nothing is shown.
    self->listlabelData[3] = look::label(details, "Name", look::Text::Small, "", {10, 10}, {0, -200});
    self->listlabelData[3]->object().setActive(false);
    // Lies where the details lie but is a child of the body, so hiding PanelLabel does not hide
    // the note with it.
    self->labelLock = look::label(frame.body, "LockNote", look::Text::Heading, "", {700, 60}, {0, -70});
    auto apply = look::button(frame.body, "Apply", look::ButtonKind::Go, {220, 76}, {0, -222}, "");
    self->textFrame[1] = apply->object().child("Label")->get<Label>();
    apply->onClick.add([self] {
        if (self) self->Apply_Click();
    });
    root->setActive(false);
    return root;
}

// Only what hangs under the "Wheel" picture turns with it, namely the twelve slots. The lights,
// hub and pointer are children of the stand and the prize display is a child of the body, so these
// stay still.
Handle<Object> buildLottery(Handle<Object> parent) {
    auto root = look::node(parent, "PopupLottery");
    auto self = root->add<LotteryController>();
    PopupFrame frame = popupFrame(
        *root, {820, 620}, "InVisible",
        [self] {
            if (self) self->BtnClose_Click();
        },
        [self] {
            if (self) self->InVisible();
        });
    self->labelTitle = frame.title;
    // The wheel stands low enough that its pointer clears the ribbon.
    auto stand = look::node(frame.body, "Stand", {-110, -40});
    self->BG = look::picture(stand, "Lights", "Town/Wheel/Lights0", {500, 500}, {0, 0}, look::kDepthContent);
    // The three pictures of the lights are fetched here once, so that BG can be switched between
    // them without a lookup by name.
    for (int picture = 0; picture < 3; ++picture)
        self->listSpriteBG[static_cast<std::size_t>(picture)] =
            Runtime::sprite("Town/Wheel/Lights" + std::to_string(picture));
    auto wheel =
        look::picture(stand, "Wheel", "Town/Wheel/Wheel", {440, 440}, {0, 0}, look::kDepthContent + 1);
    self->wheelLuck = wheel->objectHandle();
    // Twelve slots, counter-clockwise from the top: the five products between the fixed prizes.
    const int ids[] = {0, 23, 1, 24, 28, 2, 25, 26, 3, 29, 4, 27};
    constexpr float kRing = 150.0f;
    int product = 0;
    for (int slot = 0; slot < 12; ++slot) {
        // Slot 0 is at 90 degrees, the top, at (0, 150). Slot 3 is at 180 degrees, the left, at
        // (-150, 0).
        const float angle = glm::radians(90.0f + 30.0f * slot);
        const glm::vec2 at{kRing * std::cos(angle), kRing * std::sin(angle)};
        const int id = ids[slot];
        // Ids 23 to 27 use prize images 0 to 4, while 28 and 29 get pictures of their own just
        // below. A product slot starts with a placeholder.
        std::string sprite =
            id >= 23 ? "Town/ImageLoteryItem/" + std::to_string(id - 23) : "Factory/Button/Images/Product/00";
        if (id == 28) sprite = "Town/Wheel/Nothing";
        if (id == 29) sprite = "Town/Wheel/Again";
        auto item = look::picture(wheel->objectHandle(), "Slot" + std::to_string(slot), sprite, {70, 70}, at,
                                  look::kDepthContent + 2);
        // Turned by the slot's own angle so that the picture's top points outward. A slot
        // therefore stands upright once the wheel has brought it to the top.
        item->object().setLocalEuler({0, 0, 30.0f * slot});
        auto slotId = item->object().add<ItemWheelController>();
        // Product slots begin with 0 here rather than their number from the table; fixed prizes
        // carry their id from the start.
        slotId->iDItem = id >= 23 ? id : 0;
        // The counter follows the order round the wheel, so itemProduct 0 to 4 are slots 0, 2, 5,
        // 8 and 10.
        if (id < 23) self->itemProduct[static_cast<std::size_t>(product++)] = item;
    }
    look::picture(stand, "Hub", "Town/Wheel/Hub", {90, 90}, {0, 0}, look::kDepthContent + 3);
    // The pointer is 90 high and centred at 232, so it reaches down to 187. The slot pictures end
    // at 150 + 35 = 185 at the top, so it overlaps the wheel's rim but not the prize below it.
    auto pointer =
        look::picture(stand, "Navigator", "Town/Wheel/Pointer", {70, 90}, {0, 232}, look::kDepthContent + 4);
    pointer->object().add<NavigatorController>();
    // The side: the spin button with its price, and the prize display over the wheel.
    auto spin = look::button(frame.body, "Spin", look::ButtonKind::Go, {230, 96}, {270, -150}, "", "");
    self->buttonSpin = spin;
    spin->onClick.add([self] {
        if (self) self->SpinWheelLuck();
    });
    // The free caption and the price group share the button's face, and both are left active here.
    // The group is one node so that the word, the count and the diamond can be switched together.
    self->labelSpinFree =
        look::label(spin->objectHandle(), "Free", look::Text::Caption, "", {200, 44}, {0, 6});
    auto paid = look::node(spin->objectHandle(), "NotFree");
    self->spinNotFree = paid;
    self->labelSpin = look::label(paid, "Spin", look::Text::Caption, "", {110, 44}, {-40, 6});
    self->labelCountSpin = look::label(paid, "Count", look::Text::Caption, "", {40, 44}, {40, 6});
    look::picture(paid, "Diamond", "Common/Icon/Diamond", {40, 40}, {80, 6}, look::kDepthText + 1);
    look::picture(frame.body, "Sign", "Town/Wheel/Sign", {240, 240}, {270, 90}, look::kDepthContent);
    auto award = look::picture(frame.body, "Award", "Town/ImageLoteryItem/0", {150, 150}, {-110, -10},
                               look::kDepthText + 10);
    self->itemAward = award;
    award->object().add<BoxCollider>(glm::vec2(150, 150));
    auto collect = award->object().add<Button>();
    collect->setTarget(award);
    collect->onClick.add([self] {
        if (self) self->ItemAward_Click();
    });
    // One depth below the award's +10, so the glow is drawn behind the picture although it is its
    // child. The count is raised to +12 to stay in front.
    self->efect = look::picture(award->objectHandle(), "Glow", "Town/Wheel/Glow", {260, 260}, {0, 0},
                                look::kDepthText + 9)
                      ->objectHandle();
    self->labelCountAward =
        look::label(award->objectHandle(), "Count", look::Text::Counter, "", {120, 40}, {0, -70});
    self->labelCountAward->setDepth(look::kDepthText + 12);
    award->object().setActive(false);
    root->setActive(false);
    return root;
}

}  // namespace qm::scenes::town
