#pragma once
// One product of the mission (ids 7 to 22): units in stock at start, units to sell and to make, and the
// customer requests planned for it. The count pair counts units sold, the level pair units made.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"

#include <cstdint>

namespace Assets::Scripts::Store {

class ProductData : public Common::ItemAbstract {
  public:
    static constexpr std::int32_t kFirstProduct = 7;
    static constexpr std::int32_t kLastProduct = 22;
    // No planned requests: the store only falls back to such a product.
    static constexpr std::int32_t kNoRequest = -1;
    // The store's own record of a product that the mission does not list.
    static constexpr std::int32_t kNotInMission = -999;

    std::int32_t idProduct = 0;
    std::int32_t startNumber = 0;
    std::int32_t targetSell = 0;
    std::int32_t targetProduction = 0;
    // The store picks products weighted by it and lowers it by one a pick.
    std::int32_t numberRequest = kNoRequest;

    ProductData() = default;
    ProductData(std::int32_t id, std::int32_t index, bool isFromShop);

    std::int32_t getTarget() const override { return typeShow != 0 ? targetSell : targetProduction; }
    std::int32_t getType() const override { return idProduct; }

    // Reads one <Product> entry, the `index`-th of the store; its id is its first attribute.
    static ProductData read(const qm::Xml::Node& node, std::int32_t index);
};

}  // namespace Assets::Scripts::Store
