#pragma once
// The store's part of a mission: its products, whether the weather gift is used, and the sales to make in
// all and with the weather gift. The count pair counts sales, the level pair sales with the gift.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"
#include "missions/data/ProductData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::Store {

class ShopDataMission : public Common::ItemAbstract {
  public:
    // File order; `index` is the position here.
    std::vector<std::shared_ptr<ProductData>> listProducts;
    bool isUsingItem = false;
    std::int32_t targetItem = 0;
    std::int32_t targetSells = 0;

    std::int32_t getTarget() const override { return typeShow != 0 ? targetSells : targetItem; }
    std::int32_t getType() const override { return 0; }

    // The record of a product, or null when the mission does not list it.
    std::shared_ptr<ProductData> productOf(std::int32_t id) const;

    // Fills the record from the file's <Shop> element: <Product> entries, any other name the weather gift.
    void getDataFromXML(const qm::Xml::Node& node);
};

}  // namespace Assets::Scripts::Store
