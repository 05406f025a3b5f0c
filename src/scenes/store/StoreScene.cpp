// The scene "Store": a shop seen at an angle, the wall with its windows and the door at the back, the shelf
// of goods on the left, three counters with their members on the right, each counter's queue of five places
// running back towards the door, a wish bubble over each row's head customer, the weather gift box, and the
// hint to hire in town.

#include <array>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/frame/GuideBuilder.h"
#include "scenes/store/StoreScenes.h"
#include "store/CustomerScript.h"
#include "store/EmployeeScript.h"
#include "store/ShowItemScript.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::store {
namespace {

constexpr int kRows = CustomerScript::kRows;
constexpr int kPlaces = CustomerScript::kPlaces;
constexpr glm::vec2 kShelfAt{-352.0f, 40.0f};
constexpr glm::vec2 kShelfSize{290.0f, 330.0f};
constexpr glm::vec2 kCell{66.0f, 75.0f};
constexpr int kDepthBubbles = 64;
constexpr int kPopupDepth = 72;
// Just inside the door at the back of the shop.
constexpr glm::vec2 kDoorway{-116.0f, 112.0f};
constexpr std::array<const char*, 3> kGiftWeather{"nang", "mua", "tuyet"};

// Where good `good` of `goods` lies in its place, and its size: goods are stacked as a little pyramid that
// stands on the shelf's board (six as three, two and one; nine as four, three and two), the bottom row
// filled first, each row half a good in from the one below it and drawn over it.
struct Lie {
    glm::vec2 at;
    float side;
    int row;
};
Lie goodAt(int good, int goods) {
    if (goods == 1) return {{0.0f, 6.0f}, 50.0f, 0};
    const bool big = goods >= 9;
    const float side = big ? 24.0f : 30.0f;
    const float step = side * (big ? 0.58f : 0.62f);
    constexpr float kBottom = -16.0f;
    int row = 0;
    int across = big ? 4 : 3;
    while (good >= across && across > 1) {
        good -= across;
        --across;
        ++row;
    }
    const float x = (static_cast<float>(good) - static_cast<float>(across - 1) * 0.5f) * step;
    return {{x, kBottom + static_cast<float>(row) * side * 0.5f}, side, row};
}

void shelf(Handle<Object> parent) {
    auto group = look::node(parent, "Shelf", kShelfAt);
    look::picture(group, "Board", "Store/Shelf", kShelfSize, {0, 0}, look::kDepthBackdrop + 2);
    auto shown = group->add<ShowItemScript>();
    for (int index = 0; index < ShowItemScript::kProducts; ++index) {
        const glm::vec2 at{(static_cast<float>(index % 4) - 1.5f) * kCell.x,
                           (1.5f - static_cast<float>(index / 4)) * kCell.y - 4.0f};
        auto place = look::node(group, "Cake" + std::to_string(index), at);
        shown->cakes[index] = place;
        const int goods = ShowItemScript::counterImg[index];
        for (int good = 0; good < goods; ++good) {
            const Lie lie = goodAt(good, goods);
            shown->imgs[index][good] =
                look::picture(place, "Img" + std::to_string(good), CustomerScript::productPicture(index),
                              {lie.side, lie.side}, lie.at, look::kDepthBackdrop + 4 + lie.row);
        }
        auto count = look::label(place, "Count", look::Text::Counter, "", {50, 26}, {18, -26});
        count->setFontSize(20.0f);
        count->setDepth(look::kDepthBackdrop + 8);
        shown->couters[index] = count;
    }
}

void bubble(Handle<Object> parent, CustomerScript& view, int row) {
    const int depth = kDepthBubbles + row * 3;
    auto pop = look::picture(parent, "PopupService" + std::to_string(row), "Store/Bubble/Bubble", kBubbleSize,
                             bubbleAt(row), depth);
    view.popupServices[row] = pop->objectHandle();
    view.productIcons[row] = look::picture(pop->objectHandle(), "Product", CustomerScript::productPicture(0),
                                           {42, 42}, {0, 11}, depth + 1);
    // The bubble's own first star on the left, then stars 2 to 5; they go out from the right as patience
    // runs down.
    look::picture(pop->objectHandle(), "Star1", "Store/Bubble/StarOn", {17, 17}, {-38, -19}, depth + 1);
    for (int star = 0; star < CustomerScript::kStars; ++star)
        view.stars[row][star] =
            look::picture(pop->objectHandle(), "Star" + std::to_string(5 - star), "Store/Bubble/StarOn",
                          {17, 17}, {38.0f - 19.0f * static_cast<float>(star), -19.0f}, depth + 1);
}

void queues(Handle<Object> parent) {
    auto panel = look::node(parent, CustomerScript::kName);
    auto view = panel->add<CustomerScript>();
    view->door = look::node(panel, "Door", kDoorway);
    for (int row = 0; row < kRows; ++row) {
        for (int place = 0; place < kPlaces; ++place) {
            auto spot =
                look::node(panel, "Place" + std::to_string(row * kPlaces + place), placeAt(row, place));
            view->cusObjects[static_cast<std::size_t>(row * kPlaces + place)] = spot;
        }
        bubble(panel, *view, row);
    }
}

template <class Action>
void bind(Handle<Button> button, Handle<EmployeeScript> staff, Action action) {
    button->onClick.add([staff, action] {
        if (staff) action(*staff);
    });
}

void giftBox(Handle<Object> parent, Handle<EmployeeScript> staff) {
    auto box = look::iconButton(parent, "GiftBox", "Store/ItemWeather/Hop_", {-425, -290}, 96.0f);
    staff->giftBox = box->object().child("Icon")->get<UiSprite>();
    staff->giftButton = box->objectHandle();
    bind(box, staff, [](EmployeeScript& script) { script.GiftBox_Click(); });
    auto popup = look::node(parent, "GiftPopup", {-300, -190});
    popup->add<Panel>()->setDepth(kPopupDepth);
    look::picture(popup, "Paper", "Common/Ui/Bubble", {380, 130}, {0, 0}, look::kDepthPanel);
    staff->giftPopup = popup;
    for (std::size_t index = 0; index < EmployeeScript::kGifts.size(); ++index) {
        const std::string gift = EmployeeScript::kGifts[index];
        auto item = look::iconButton(popup, gift, "Store/ItemWeather/" + gift,
                                     {-115.0f + 115.0f * static_cast<float>(index), 6.0f}, 92.0f);
        bind(item, staff, [gift](EmployeeScript& script) { script.ItemWeather_Click(gift); });
        // The weather on which the gift earns its bonus, under it.
        look::picture(item->objectHandle(), "Weather", std::string("Frame/Weather/") + kGiftWeather[index],
                      {40, 40}, {30, -32}, look::kDepthContent + 3);
    }
}

void hint(Handle<Object> parent, EmployeeScript& staff) {
    auto group = look::node(parent, "TxtNotify", {110, 120});
    group->add<Panel>()->setDepth(kPopupDepth);
    look::picture(group, "Paper", "Common/Ui/Bubble", {600, 90}, {0, 0}, look::kDepthPanel);
    staff.txtWarning = group;
    staff.txtWarningLabel = look::label(group, "Label", look::Text::Body, "", {470, 60}, {-45, 4});
    auto town = look::button(group, "Town", look::ButtonKind::Round, {66, 66}, {245, 4});
    look::picture(town->objectHandle(), "Icon", "Frame/Places/Town", {44, 44}, {0, 2},
                  look::kDepthContent + 1);
    Handle<EmployeeScript> self = staff.handleAs<EmployeeScript>();
    bind(town, self, [](EmployeeScript& script) { script.NavigateCity(); });
}

}  // namespace

void buildStore() {
    SceneCameras cameras = frame::buildMissionFrame("Store");
    auto root = cameras.uiRoot;
    auto floor = look::picture(root, "Floor", "Store/Floor", {1280, 720}, {0, 0}, look::kDepthBackdrop);
    floor->object().add<BoxCollider>(glm::vec2(1280, 720));
    auto staffPanel = look::node(root, "PanelStaff");
    auto staff = staffPanel->add<EmployeeScript>();
    bind(floor->object().add<Button>(), staff, [](EmployeeScript& script) { script.BG_Click(); });
    shelf(root);
    buildStaff(staffPanel, root, *staff);
    queues(root);
    giftBox(root, staff);
    hint(root, *staff);
    staff->guideShop = frame::buildShopGuide(root);
}

void registerStoreScenes() {
    registerStoreTemplates();
    registerStaffHouseTemplates();
    Scenes::add("Store", [] { buildStore(); });
}

}  // namespace qm::scenes::store
