/*
 * Fills the store's record from the <Shop> element and looks up products in it. Products are
 * shared pointers, so a caller of productOf works on the same record that the list holds.
 */
#include "missions/data/ShopDataMission.h"

#include "missions/data/MissionFields.h"

namespace Assets::Scripts::Store {

using Common::MissionFields;

std::shared_ptr<ProductData> ShopDataMission::productOf(std::int32_t id) const {
    // If an id is listed twice, the first entry in file order wins.
    for (const auto& product : listProducts) {
        if (product->idProduct == id) return product;
    }
    return nullptr;
}

void ShopDataMission::getDataFromXML(const qm::Xml::Node& node) {
    isUsingItem = false;
    targetItem = 0;
    listProducts.clear();
    targetSells = MissionFields::count(node, "targetSells", 0);
    MissionFields::elementsOnly(node);
    for (const qm::Xml::Node& child : node.children()) {
        if (child.name() == "Product") {
            // Taken before the push, so it equals the position the product is about to get.
            const auto index = static_cast<std::int32_t>(listProducts.size());
            listProducts.push_back(std::make_shared<ProductData>(ProductData::read(child, index)));
        } else {
            // The weather-gift entry; a later one overwrites what it gives.
            isUsingItem = child.asBool("startNumber", isUsingItem);
            // The current value is the fallback: after an entry with 5, one without targetItem
            // keeps 5.
            targetItem = MissionFields::count(child, "targetItem", targetItem);
        }
    }
}

}  // namespace Assets::Scripts::Store
