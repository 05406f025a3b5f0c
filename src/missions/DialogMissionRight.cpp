/*
 * Shows the selected power-up and sells it for diamonds. IdItem carries the selection: update
 * reads it each frame and refreshes the description and price, and BuyButton charges for it. Show
 * gates both, so they do nothing before ShowDialog or after HideDialog.
 */
#include "missions/DialogMissionRight.h"

#include "engine/Object.h"
#include "engine/Tween.h"
#include "missions/BriefingText.h"
#include "missions/ItemPowerUp.h"
#include "missions/MissionPowerUp.h"
#include "online/GoogleAnalytics.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

#include <string>

namespace {

constexpr const char* kCellPrefix = "Item";

}  // namespace

void DialogMissionRight::findParts() {
    if (found_) return;
    found_ = true;
    tableItem = object().child("Table");
    btBuy = object().child("Buy");
    lbDesciption = object().child("Description")->get<qm::Label>();
    lbPrice = btBuy->child("Price")->get<qm::Label>();
}

// Cells are found by name, so id 3 is the table's child "Item3"; the handle is empty when there is
// no table.
qm::Handle<qm::Object> DialogMissionRight::cellOf(std::int32_t id) const {
    return tableItem ? tableItem->child(kCellPrefix + std::to_string(id)) : qm::Handle<qm::Object>();
}

void DialogMissionRight::start() {
    findParts();
    lbDesciption->setText(BriefingText::of("Description"));
}

void DialogMissionRight::ShowDialog(CallBackShowDialog callback) {
    findParts();
    BriefingText::set(objectHandle(), "Logo/Title", BriefingText::of("POWER_UP"));
    BriefingText::set(objectHandle(), "Shop/Label", BriefingText::of("ITEM"));
    Show = true;
    // Grows from nothing: after the 0.3 s delay the scaling takes 0.2 s, so full size comes 0.5 s
    // after the call. Unscaled time keeps it moving while the game clock is stopped.
    object().setLocalScale(glm::vec3(0.0f));
    auto tween = qm::Tween::scale(objectHandle(), glm::vec3(1.0f), kOpenSeconds)
                     .delay(kOpenDelay)
                     .ease(qm::Ease::OutBack)
                     .unscaled();
    if (callback) tween.onComplete(std::move(callback));
    for (std::int32_t id = 1; id <= MissionPowerUp::kCount; ++id)
        if (auto cell = cellOf(id))
            if (auto item = cell->get<ItemPowerUp>()) item->CheckItemBuy();
}

void DialogMissionRight::HideDialog(CallBackHideDialog) {
    // Falls before the tween starts, so update and BuyButton already stand still during the 0.1 s
    // of closing.
    Show = false;
    qm::Tween::scale(objectHandle(), glm::vec3(0.0f), kCloseSeconds).ease(qm::Ease::InBack).unscaled();
}

void DialogMissionRight::update() {
    if (!Show) return;
    if (IdItem >= 1 && IdItem <= MissionPowerUp::kCount) {
        lbDesciption->setText(BriefingText::of(MissionPowerUp::descriptionKey(IdItem)));
        price = MissionPowerUp::priceOf(IdItem);
        if (!MissionPowerUp::isBought(IdItem)) btBuy->setActive(true);
    } else {
        price = 0;
        btBuy->setActive(false);
        lbDesciption->setText(BriefingText::of("Description"));
    }
    lbPrice->setText(std::to_string(price));
}

void DialogMissionRight::BuyButton() {
    // A closing panel sells nothing, and a power-up is bought once.
    if (!Show || MissionPowerUp::isBought(IdItem)) return;
    price = MissionPowerUp::priceOf(IdItem);
    // A price of 0 means there is nothing to sell, not a free item.
    if (VariableSystem::diamond < price || price == 0) return;
    VariableSystem::AddDiamond(-price);
    if (GoogleAnalytics::instance)
        GoogleAnalytics::instance->LogScreen("Buy PowerUpItem: " + std::to_string(IdItem));
    // With a cell, the purchase is recorded through SetBuy, after Price is filled in; the flag is
    // raised directly just when no cell is found.
    if (auto cell = cellOf(IdItem)) {
        auto item = cell->get<ItemPowerUp>();
        item->Price = price;
        item->SetBuy();
    } else if (bool* flag = MissionPowerUp::flag(IdItem)) {
        *flag = true;
    }
    // With the selection gone, the next update hides the Buy button and brings back the general
    // description.
    IdItem = 0;
    price = 0;
}
