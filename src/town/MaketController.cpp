/*
 * Fills the supermarket's tiles when the popup starts. The product table is read if it is still
 * empty, all tiles are hidden, and the mission's product ids are then laid onto tiles from the
 * first one up. `count` is both the next free tile and, at the end, the number given to `laidOut`.
 */
#include "town/MaketController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "factory/FactoryScenesController.h"
#include "factory/ProductInfomation.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "town/ContainerItemProductController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <string>

using Assets::Scripts::Common::MissionData;

namespace {
constexpr int kSupermarketBooster = 15;  // booster 16
}

int MaketController::chargedPrice(int price, bool booster) {
    // The cast drops the fraction, so the discount rounds in the buyer's favour: 50 gives 42.5 and
    // is charged as 42.
    return booster ? static_cast<int>(static_cast<float>(price) * kDiscount) : price;
}

void MaketController::start() {
    if (labelTop) labelTop->setText(TownScenesController::text("MAKET"));
    if (FactoryScenesController::listProductInformation.empty()) {
        try {
            FactoryScenesController::ReadProductInfor();
        } catch (const std::exception& problem) {
            qm::log::error("supermarket: {}", problem.what());
        }
    }
    listProductInformation = FactoryScenesController::listProductInformation;
    if (listSpriteProduct.empty()) listSpriteProduct = qm::Runtime::sprites(TownPopups::kProductSheet);
    for (auto& tile : listContainerItemProduct)
        if (tile) tile->object().setActive(false);
    count = 0;
    if (!MissionData::townDataMission) return;
    const bool booster = DialogShop::BoughtItem[kSupermarketBooster];
    for (const int id : MissionData::townDataMission->itemsInShop) {
        // Product 7 is row 0. An id below 7 wraps to a huge row and fails the size check below,
        // and a skipped product leaves no gap because `count` moves only for a filled tile.
        const auto row = static_cast<std::size_t>(id - 7);
        if (count >= static_cast<int>(listContainerItemProduct.size()) ||
            row >= listProductInformation.size() || !listProductInformation[row]) {
            qm::log::error("supermarket: product {} has no tile or no row", id);
            continue;
        }
        auto& tile = listContainerItemProduct[static_cast<std::size_t>(count)];
        const int price = listProductInformation[row]->productionCostMarket;
        tile->IDProduct = id;
        tile->costProduct = chargedPrice(price, booster);
        if (tile->picture) tile->picture->setSprite(TownPopups::productSprite(id));
        if (tile->labelCost) tile->labelCost->setText(std::to_string(price));
        tile->object().setActive(true);
        ++count;
    }
    if (laidOut) laidOut(count);
}
