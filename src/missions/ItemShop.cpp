/*
 * Drives a shop booster, either as a selectable cell or, with `isIcon` set, as a plain picture.
 * Selecting a cell writes the shared `DialogShop::IdItem`, which each cell's update follows to
 * show its frame, and then has the shop add its icon. The main panel and the shop are found by
 * climbing the parents, so these methods rely on the depth at which the cell sits.
 */
#include "missions/ItemShop.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "missions/BriefingText.h"
#include "missions/DialogShop.h"
#include "ui/Button.h"
#include "ui/UiSprite.h"

#include <fmt/format.h>

namespace {

constexpr int kLevelsToMain = 3;

}  // namespace

// The id is padded to two digits: 3 ends in "03", 12 in "12".
std::string ItemShop::pictureOf(std::int32_t id) {
    return fmt::format("{}{:02}", kPicturePrefix, id);
}

// Climbs three parents and stops early if the chain ends. The handle then stays empty and the next
// call searches again.
void ItemShop::findMain() {
    if (dialogShopMain) return;
    qm::Handle<qm::Object> at = objectHandle();
    for (int level = 0; level < kLevelsToMain && at; ++level) at = at->parent();
    dialogShopMain = at;
}

// The shop component sits one parent above the main panel.
qm::Handle<DialogShop> ItemShop::shop() {
    findMain();
    auto body = dialogShopMain ? dialogShopMain->parent() : qm::Handle<qm::Object>();
    return body ? body->get<DialogShop>() : qm::Handle<DialogShop>();
}

void ItemShop::start() {
    select = object().child("Select");
    findMain();
    if (isIcon) {
        if (auto button = object().get<qm::Button>()) button->setEnabled(false);
        if (auto cost = object().child("Cost")) cost->setActive(false);
    } else if (select) {
        select->setActive(false);
    }
    if (auto picture = object().child("Icon"))
        if (auto sprite = picture->get<qm::UiSprite>()) sprite->setSprite(qm::Runtime::sprite(pictureOf(Id)));
    // Ids count from 1 and prices from 0; an id outside the range leaves the cost text untouched.
    if (Id >= 1 && Id <= DialogShop::kBoosters)
        BriefingText::set(objectHandle(), "Cost/Count", std::to_string(DialogShop::prices[Id - 1]));
    // The first booster selects itself, so the shared selection and the Buy button have a state
    // before the first tap.
    if (!isIcon && Id == 1) ButtonSelect();
}

void ItemShop::update() {
    if (!isIcon && select) select->setActive(Id == DialogShop::IdItem);
}

void ItemShop::ButtonSelect() {
    findMain();
    if (auto buy = dialogShopMain ? dialogShopMain->child("Buy") : qm::Handle<qm::Object>())
        buy->setActive(!isBought);
    // Set before the shop is called, so the new selection is in place when the shop adds the icon.
    DialogShop::IdItem = Id;
    AddItemInfo();
}

void ItemShop::AddItemInfo() {
    if (auto owner = shop()) owner->AddIconItem();
}

// Id 5 raises element 4. An id outside the boosters still marks the cell as bought but raises no
// flag.
void ItemShop::SetBuy() {
    findMain();
    if (auto buy = dialogShopMain ? dialogShopMain->child("Buy") : qm::Handle<qm::Object>())
        buy->setActive(false);
    if (auto bought = object().child("Bought")) bought->setActive(true);
    isBought = true;
    if (Id >= 1 && Id <= DialogShop::kBoosters)
        DialogShop::BoughtItem[static_cast<std::size_t>(Id - 1)] = true;
}
