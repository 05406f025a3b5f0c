// The scene "Store": a shop floor seen from above at an angle, the shelf of goods on the left, three counters
// on a diagonal with their members behind them, each counter's queue of five places running down to the
// left, a wish bubble over each row's head customer, the weather gift box, and the hint to hire in town.

#include <string>

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/frame/GuideBuilder.h"
#include "scenes/store/StoreScenes.h"
#include "shell/VariableSystem.h"
#include "store/CustomerScript.h"
#include "store/EmployeeScript.h"
#include "store/ShowItemScript.h"
#include "store/StoreFigure.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::store {
namespace {

constexpr int kRows = CustomerScript::kRows;
constexpr int kPlaces = CustomerScript::kPlaces;
constexpr glm::vec2 kCounterSize{200.0f, 145.0f};
constexpr glm::vec2 kStaffSize{112.0f, 158.0f};
constexpr glm::vec2 kBubbleSize{124.0f, 87.0f};
constexpr glm::vec2 kShelfAt{-430.0f, 10.0f};
constexpr float kShelfSide = 360.0f;
constexpr float kCell = kShelfSide / 4.2f;
constexpr int kDepthFigures = look::kDepthContent;
constexpr int kDepthBubbles = look::kDepthText;

glm::vec2 counterAt(int row) {
    return {470.0f - 70.0f * row, 150.0f - 165.0f * row};
}
// Feet of the customer at `place` of `row`.
glm::vec2 placeAt(int row, int place) {
    return counterAt(row) + glm::vec2(-150.0f - 105.0f * place, -10.0f - 28.0f * place);
}

void shelf(Handle<Object> parent) {
    auto group = look::node(parent, "Shelf", kShelfAt);
    look::picture(group, "Board", "Store/Shelf", {kShelfSide, kShelfSide}, {0, 0}, look::kDepthBackdrop + 2);
    auto shown = group->add<ShowItemScript>();
    for (int index = 0; index < ShowItemScript::kProducts; ++index) {
        const int row = index / 4;
        const int column = index % 4;
        const glm::vec2 at{(column - 1.5f) * kShelfSide / 4.1f, (1.5f - row) * kShelfSide / 4.1f};
        auto place = look::node(group, "Cake" + std::to_string(index), at);
        shown->cakes[index] = place;
        const std::string picture =
            std::string("Factory/Button/Images/Product/") + (index < 10 ? "0" : "") + std::to_string(index);
        const int goods = ShowItemScript::counterImg[index];
        for (int good = 0; good < goods; ++good) {
            // A full place holds its goods in a small stack, the last drawn in front.
            const int across = goods >= 9 ? 3 : goods >= 6 ? 3 : 1;
            const float side = goods == 1 ? kCell * 0.8f : kCell * 0.42f;
            const glm::vec2 offset = goods == 1 ? glm::vec2(0.0f, 4.0f)
                                                : glm::vec2((good % across - 1) * side * 0.62f,
                                                            16.0f - (good / across) * side * 0.45f);
            shown->imgs[index][good] = look::picture(place, "Img" + std::to_string(good), picture,
                                                     {side, side}, offset, look::kDepthBackdrop + 4 + good);
        }
        auto count = look::label(place, "Count", look::Text::Counter, "", {80, 30}, {22, -30});
        count->setDepth(look::kDepthBackdrop + 15);
        count->setFontSize(22.0f);
        shown->couters[index] = count;
    }
}

void bubble(Handle<Object> parent, CustomerScript& view, int row) {
    const glm::vec2 at = placeAt(row, 0) + glm::vec2(46.0f, 196.0f);
    auto pop = look::picture(parent, "PopupService" + std::to_string(row), "Store/Bubble/Bubble", kBubbleSize,
                             at, kDepthBubbles + row * 3);
    view.popupServices[row] = pop->objectHandle();
    view.productIcons[row] = look::picture(pop->objectHandle(), "Product", "Factory/Button/Images/Product/00",
                                           {50, 50}, {0, 14}, kDepthBubbles + row * 3 + 1);
    // The bubble's own first star, then stars 5 down to 2 drawn lit from the right.
    look::picture(pop->objectHandle(), "Star1", "Store/Bubble/StarOn", {20, 20}, {-44, -22},
                  kDepthBubbles + row * 3 + 1);
    for (int star = 0; star < CustomerScript::kStars; ++star)
        view.stars[row][star] =
            look::picture(pop->objectHandle(), "Star" + std::to_string(5 - star), "Store/Bubble/StarOn",
                          {20, 20}, {-22.0f + 22.0f * star, -22.0f}, kDepthBubbles + row * 3 + 1);
}

void queues(Handle<Object> parent) {
    auto panel = look::node(parent, CustomerScript::kName);
    auto view = panel->add<CustomerScript>();
    for (int row = 0; row < kRows; ++row) {
        for (int place = 0; place < kPlaces; ++place) {
            auto spot =
                look::node(panel, "Place" + std::to_string(row * kPlaces + place), placeAt(row, place));
            view->cusObjects[static_cast<std::size_t>(row * kPlaces + place)] = spot;
        }
        bubble(panel, *view, row);
    }
}

void staffAndCounters(Handle<Object> parent, EmployeeScript& staff) {
    for (int slot = 0; slot < EmployeeScript::kSlots; ++slot) {
        auto group = look::node(parent, "StaffSlot" + std::to_string(slot), counterAt(slot));
        auto member = look::node(group, "Member", {44, 18});
        auto body = look::picture(member, "Body", "Store/Staff/sakura0/idle", kStaffSize,
                                  {0, kStaffSize.y / 2}, kDepthFigures + slot * 6 - 3);
        auto motion = member->add<StoreFigure>();
        motion->body = body;
        staff.figures[slot] = motion;
        body->object().add<BoxCollider>(kStaffSize);
        auto tap = body->object().add<Button>();
        tap->setTarget(body);
        auto panel = staff.objectHandle();
        tap->onClick.add([panel, slot] {
            if (panel)
                if (auto script = panel->get<EmployeeScript>()) script->Staff_Click(slot);
        });
        look::picture(group, "Counter", "Store/Counter", kCounterSize, {0, 0}, kDepthFigures + slot * 6 - 2);
        staff.itemStaff[slot] =
            look::picture(member, "ItemStaff", "Store/Badge/sleep", {56, 56}, {52, 150}, kDepthBubbles - 1);
    }
}

void giftBox(Handle<Object> parent, EmployeeScript& staff) {
    auto box = look::iconButton(parent, "GiftBox", "Store/ItemWeather/Hop_", {-440, -290}, 92.0f);
    staff.giftBox =
        box->object().child("Icon") ? box->object().child("Icon")->get<UiSprite>() : Handle<UiSprite>();
    auto panel = staff.objectHandle();
    box->onClick.add([panel] {
        if (panel)
            if (auto script = panel->get<EmployeeScript>()) script->GiftBox_Click();
    });
    auto popup =
        look::picture(parent, "GiftPopup", "Common/Ui/Bubble", {360, 130}, {-380, -170}, kDepthBubbles + 10);
    staff.giftPopup = popup->objectHandle();
    const char* gifts[] = {"Kem", "O", "Gangtay"};
    for (int index = 0; index < 3; ++index) {
        const std::string gift = gifts[index];
        auto item = look::iconButton(popup->objectHandle(), gift, "Store/ItemWeather/" + gift,
                                     {-110.0f + 110.0f * index, 6.0f}, 90.0f);
        item->onClick.add([panel, gift] {
            if (panel)
                if (auto script = panel->get<EmployeeScript>()) script->ItemWeather_Click(gift);
        });
    }
}

}  // namespace

void buildStore() {
    SceneCameras cameras = frame::buildMissionFrame("Store");
    makeStoreSimulation();
    auto root = cameras.uiRoot;
    look::picture(root, "Floor", "Store/Floor", {1280, 720}, {0, 0}, look::kDepthBackdrop);
    shelf(root);
    auto staffPanel = look::node(root, "PanelStaff");
    auto staff = staffPanel->add<EmployeeScript>();
    staffAndCounters(staffPanel, *staff);
    queues(root);
    giftBox(root, *staff);
    const bool vietnamese = VariableSystem::language == "Vietnamese";
    auto hint =
        look::picture(root, "TxtNotify", "Common/Ui/Bubble", {520, 80}, {250, 250}, kDepthBubbles + 5);
    look::label(hint->objectHandle(), "Label", look::Text::Body,
                vietnamese ? "Vào thành phố để thuê nhân viên" : "Go to the town to hire staff", {480, 56},
                {0, 4})
        ->setDepth(kDepthBubbles + 6);
    staff->txtWarning = hint->objectHandle();
    staff->guideShop = frame::buildShopGuide(root);
}

void registerStoreScenes() {
    registerStoreTemplates();
    Scenes::add("Store", [] { buildStore(); });
}

}  // namespace qm::scenes::store
