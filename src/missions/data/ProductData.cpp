/*
 * Creates product records, either from a <Product> entry or directly from an id, with the request
 * count marking which products have no planned requests.
 */
#include "missions/data/ProductData.h"

#include "missions/data/MissionFields.h"

namespace Assets::Scripts::Store {

using Common::MissionFields;

ProductData::ProductData(std::int32_t id, std::int32_t index, bool isFromShop)
    : idProduct(id), numberRequest(isFromShop ? kNotInMission : kNoRequest) {
    // The parameter hides the inherited member, hence this->.
    this->index = index;
}

ProductData ProductData::read(const qm::Xml::Node& node, std::int32_t index) {
    const std::int32_t id =
        MissionFields::int16In(node, MissionFields::firstAttribute(node), kFirstProduct, kLastProduct);
    ProductData product(id, index, false);
    product.startNumber = MissionFields::count(node, "startNumber", 0);
    product.targetSell = MissionFields::count(node, "targetSell", 0);
    product.targetProduction = MissionFields::count(node, "targetProduction", 0);
    // Unlike the counts above, this may be negative, so a file can write -1 itself.
    product.numberRequest = MissionFields::int16(node, "numberRequest", kNoRequest);
    return product;
}

}  // namespace Assets::Scripts::Store
