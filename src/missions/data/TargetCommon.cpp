/*
 * Fills the mission's common settings from the <Target> element; startMoney is the one number read
 * without a fallback.
 */
#include "missions/data/TargetCommon.h"

#include "missions/data/MissionFields.h"

namespace Assets::Scripts::Common {

void TargetCommon::Readxml(const qm::Xml::Node& node) {
    startMoney = node.asInt("startMoney");
    // The balance counted against targetMoney begins with the start money.
    currentNumber = startMoney;
    targetMoney = node.asInt("targetMoney", 0);
    maxTime = node.asInt("timeMission", 0);
    targetCustomerRate = node.asInt("targetCustomerRate", 0);
    maxCustomer = node.asInt("maxCustomer", kDefaultMaxCustomer);
    if (node.has("item")) getListItem(node, "item");
    startScene = node.asInt("startScreen", kFarmScene);
}

// Adds to the list without clearing it, so a second call keeps the earlier ids.
void TargetCommon::getListItem(const qm::Xml::Node& node, const char* attribute) {
    for (const std::int32_t id : MissionFields::dashList(node, attribute, true)) itemsInShop.push_back(id);
}

}  // namespace Assets::Scripts::Common
