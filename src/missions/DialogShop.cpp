/*
 * Runs the booster shop and works out what the weather booster adds to a payment. makeCells builds
 * one cell per booster and names it by its id, which is how cellNamed finds it later. While the
 * shop is open, update shows the booster selected in IdItem and BuyButton charges for it.
 * BoughtItem keeps the purchases until ResetBoughtItem, which awake also calls, so a newly made
 * shop starts with nothing bought.
 */
#include "missions/DialogShop.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "missions/BriefingText.h"
#include "missions/ItemShop.h"
#include "online/GoogleAnalytics.h"
#include "shell/AudioControl.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"
#include "ui/Grid.h"
#include "ui/Label.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kClick = "Click 1";
constexpr const char* kIconName = "IconItem";
constexpr const char* kScrollView = "Scroll View";

// Ids count from 1 and the arrays from 0, so id 3 uses slot 2. Id 0 would wrap round to a huge
// index, which is why ids from outside a loop pass validBooster first.
std::size_t slotOf(std::int32_t id) {
    return static_cast<std::size_t>(id - 1);
}

bool validBooster(std::int32_t id) {
    return id >= 1 && id <= DialogShop::kBoosters;
}

}  // namespace

bool DialogShop::isBought(std::int32_t id) {
    return validBooster(id) && BoughtItem[slotOf(id)];
}

// The booster adds to the bonus rate and does not replace it. Without the weather bonus the rate
// is 1, even if the booster is bought.
double DialogShop::WeatherGiftRate(bool weatherBonus) {
    if (!weatherBonus) return 1.0;
    return kWeatherGiftRate + (isBought(kWeatherGifts) ? kWeatherGiftBoosterRate : 0.0);
}

// Drops the fraction instead of rounding: a product of 12.9 pays 12.
std::int32_t DialogShop::WeatherGiftPayment(std::int32_t money, bool weatherBonus) {
    return static_cast<std::int32_t>(std::trunc(money * WeatherGiftRate(weatherBonus)));
}

void DialogShop::ResetBoughtItem() {
    BoughtItem.fill(false);
}

void DialogShop::awake() {
    IdItem = 1;
    ResetBoughtItem();
    findParts();
    makeCells();
}

void DialogShop::findParts() {
    if (found_) return;
    found_ = true;
    main = object().child("Main");
    bgBlack = object().child("BgBlack");
    btBuy = main->child("Buy");
    gridView = main->child("Scroll View/Grid")->get<qm::Grid>();
    lbDesciption = main->child("Description")->get<qm::Label>();
    lbPrice = btBuy->child("Price")->get<qm::Label>();
    lbIconName = main->child("BgRight/Name")->get<qm::Label>();
}

// The unqualified ItemShop is the template's name, ::ItemShop the component. The grid is laid out
// once, when all cells are in.
void DialogShop::makeCells() {
    auto grid = gridView->objectHandle();
    for (std::int32_t id = 1; id <= kBoosters; ++id) {
        auto cell = qm::Templates::instantiate(ItemShop, grid);
        cell->setName(std::to_string(id));
        cell->setLocalScale(glm::vec3(1.0f));
        cell->get<::ItemShop>()->Id = id;
    }
    gridView->reposition();
}

void DialogShop::ShowDialog(CallBackShowDialog) {
    findParts();
    bgBlack->setActive(true);
    main->setActive(true);
    // The language is chosen at each opening, and update then reads the descriptions from detail.
    detail = VariableSystem::isVietnamese() ? vi_detail : en_detail;
    Show = true;
    lbDesciption->setText(BriefingText::of("Description"));
    BriefingText::set(main, "BgLeft/Logo/Title", BriefingText::of("ITEM"));
    // The list is switched on when the opening motion ends; HideDialog switches it off again, so
    // the next opening also starts without it.
    auto scroll = main->child(kScrollView);
    DialogMotion::open(
        main,
        [scroll] {
            if (scroll) scroll->setActive(true);
        },
        kOpenSeconds);
    // Has to come before AddIconItem, which copies IdItem into the icon.
    IdItem = 1;
    AddIconItem();
    for (std::int32_t id = 1; id <= kBoosters; ++id)
        if (BoughtItem[slotOf(id)])
            if (auto cell = cellNamed(id)) cell->get<::ItemShop>()->SetBuy();
}

void DialogShop::HideDialog(CallBackHideDialog) {
    if (!Show) return;
    // Lowered before the motion starts, so a second call returns early and nothing is sold while
    // the shop closes.
    Show = false;
    auto self = handleAs<DialogShop>();
    DialogMotion::close(
        main,
        [self] {
            if (!self) return;
            DialogShop& shop = *self;
            // The briefing is a sibling under the same parent and comes back once the shop has
            // finished closing.
            if (auto briefing = shop.object().parent()->child("DialogMission")) briefing->setActive(true);
            shop.main->setActive(false);
            if (auto scroll = shop.main->child(kScrollView)) scroll->setActive(false);
            shop.bgBlack->setActive(false);
        },
        kOpenSeconds);
}

void DialogShop::update() {
    if (!Show || !validBooster(IdItem)) return;
    const std::size_t at = slotOf(IdItem);
    lbDesciption->setText(detail[at]);
    price = prices[at];
    lbPrice->setText(std::to_string(price));
    lbIconName->setText(en_name[at]);
}

void DialogShop::BuyButton() {
    AudioControl::DPlaySound(kClick);
    // Only an open shop sells, and only what is not bought yet: the selection stays after a purchase.
    if (!Show || !validBooster(IdItem) || isBought(IdItem)) return;
    // Read afresh from the table, since the selection may have changed after the last update set
    // the member.
    price = prices[slotOf(IdItem)];
    if (VariableSystem::diamond < price || price == 0) {
        qm::log::info("{}", kRefusedLog);
        return;
    }
    VariableSystem::AddDiamond(-price);
    if (GoogleAnalytics::instance)
        GoogleAnalytics::instance->LogScreen("Buy ShopItem: " + vi_detail[slotOf(IdItem)]);
    // SetBuy records the purchase through the cell; the array is written directly just when the
    // cell is not found.
    if (auto cell = cellNamed(IdItem)) {
        auto item = cell->get<::ItemShop>();
        item->Price = price;
        item->SetBuy();
    } else {
        BoughtItem[slotOf(IdItem)] = true;
    }
    showMarker();
}

void DialogShop::showMarker() {
    auto marker = qm::Templates::instantiate(SubDiamond, objectHandle());
    // The button's position is in world space, while the marker is placed in this object's space,
    // so it is converted first. The 1 in the fourth component lets the matrix apply its
    // translation too.
    const glm::vec3 at = object().worldToLocal() * glm::vec4(btBuy->position(), 1.0f);
    marker->setLocalPosition(at);
    marker->setLocalScale(glm::vec3(1.0f));
    // Prints the price member, so BuyButton has to set it before calling here: a price of 5 shows
    // as "-5".
    BriefingText::set(marker, "Count", "-" + std::to_string(price));
    qm::Tween::moveLocalY(marker, at.y + kMarkerRise, kMarkerSeconds)
        .ease(qm::Ease::OutSine)
        .unscaled()
        .onComplete([marker] {
            if (marker) marker->destroy();
        });
}

void DialogShop::AddIconItem() {
    findParts();
    auto holder = main->child("BgRight/Icon");
    // The former icon goes first, so reopening the shop does not stack icons in the holder.
    if (auto old = holder->child(kIconName)) {
        old->setName("");
        old->destroy();
    }
    auto copy = qm::Templates::instantiate(ItemShop, holder);
    copy->setName(kIconName);
    copy->setLocalPosition(glm::vec3(0.0f));
    copy->setLocalScale(glm::vec3(1.0f));
    auto item = copy->get<::ItemShop>();
    item->Id = IdItem;
    // The icon comes from the same template as the cells in the grid; this flag is what marks it
    // as the enlarged picture's copy and not a cell for sale.
    item->isIcon = true;
}

qm::Handle<qm::Object> DialogShop::cellNamed(std::int32_t id) const {
    return gridView ? gridView->object().child(std::to_string(id)) : qm::Handle<qm::Object>();
}
