#pragma once
// The mission's common settings (start money, length, customer volume, start scene) and its money and
// customer-rating targets. The count pair is the dollar balance against `targetMoney`, the level pair the
// rating stars collected against `targetCustomerRate`.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::Common {

class TargetCommon : public ItemAbstract {
  public:
    static constexpr std::int32_t kDefaultMaxCustomer = 100;
    static constexpr std::int32_t kFarmScene = 1;
    static constexpr std::int32_t kFactoryScene = 2;
    static constexpr std::int32_t kStoreScene = 3;

    std::int32_t startMoney = 0;
    std::int32_t targetMoney = 0;
    // Game days.
    std::int32_t maxTime = 0;
    // A larger value brings customers more often.
    std::int32_t maxCustomer = kDefaultMaxCustomer;
    std::int32_t targetCustomerRate = 0;
    // The file's item list; kept for the file's sake, nothing reads it.
    std::vector<std::int32_t> itemsInShop;
    // 1 farm, 2 factory, anything else the store.
    std::int32_t startScene = kFarmScene;

    std::int32_t getTarget() const override { return typeShow != 0 ? targetMoney : targetCustomerRate; }
    std::int32_t getType() const override { return 0; }

    // Fills the record from the file's <Target> element.
    void Readxml(const qm::Xml::Node& node);
    // Appends the parts of a dash list such as "7-9-12", each a 16-bit number.
    void getListItem(const qm::Xml::Node& node, const char* attribute);
};

}  // namespace Assets::Scripts::Common
