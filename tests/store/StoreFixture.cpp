/*
 * Builds a store mission by hand and starts the store simulation on it. SetUp puts the shared
 * static state at known values, setMission fills the records and publishes them through
 * MissionData, and startStore then creates the store, so the mission has to be set first. The
 * fixture keeps its own pointers to the shop and town records, which lets a test read back what
 * the store wrote into them.
 */
#include "store/StoreFixture.h"

#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/data/ProductData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StaffData.h"
#include "missions/data/TargetCommon.h"
#include "missions/data/TownDataMission.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::TargetCommon;
using Assets::Scripts::Store::ProductData;
using Assets::Scripts::Store::ShopDataMission;
using Assets::Scripts::Town::StaffData;
using Assets::Scripts::Town::TownDataMission;

namespace storetest {

void StoreFixture::SetUp() {
    MissionFixture::SetUp();
    // These statics outlive a store, so what one test left owed or flagged would otherwise reach
    // the next.
    ShopCenterScript::bonusCustomer = 0;
    ShopCenterScript::isAddCustomer = false;
    ShopCenterScript::isNeedWarning = false;
    VariableSystem::mission = 5;
    VariableSystem::guidedLevels.assign(50, true);
    stubScenes({"Store", "Town", "Mission", "Elsewhere"});
}

void StoreFixture::setMission(std::vector<ProductRow> products, std::vector<StaffRow> staff, int days,
                              int customers, bool canSick) {
    shop = std::make_shared<ShopDataMission>();
    int index = 0;
    for (const ProductRow& row : products) {
        // The index follows the order of the rows, so listProducts[i] belongs to the i-th row
        // given.
        auto record = std::make_shared<ProductData>(row.id, index++, false);
        record->startNumber = row.stock;
        record->numberRequest = row.requests;
        shop->listProducts.push_back(record);
    }
    town = std::make_shared<TownDataMission>();
    town->isCanSick = canSick;
    for (const StaffRow& row : staff)
        town->staffsData.push_back(std::make_shared<StaffData>(row.kind, row.level, 4, 2, row.hired));
    MissionData::shopDataMission = shop;
    MissionData::townDataMission = town;
    MissionData::targetCommon = std::make_shared<TargetCommon>();
    MissionData::targetCommon->startScene = TargetCommon::kStoreScene;
    MissionData::targetCommon->startMoney = 1000;
    MissionData::targetCommon->maxTime = days;
    MissionData::targetCommon->maxCustomer = customers;
    // The running clock, in days, is set apart from the planned length in maxTime; tests may turn
    // it down by hand.
    CommonObjectScript::maxTimeOfMission = static_cast<float>(days);
}

qm::Handle<ShopCenterScript> StoreFixture::startStore() {
    auto holder = qm::Object::create(ShopCenterScript::kName);
    holder->setTag(ShopCenterScript::kTag);
    auto store = holder->add<ShopCenterScript>();
    frames(1);
    return store;
}

}  // namespace storetest
