#pragma once
// A fresh game runtime with a store mission in place: products, staff kinds and the mission's length made
// by hand, the store simulation on its own kept object, and, when a test needs payments, a bare HUD.

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "support/game/MissionFixture.h"

class ShopCenterScript;
namespace Assets::Scripts::Store {
class ShopDataMission;
}
namespace Assets::Scripts::Town {
class TownDataMission;
}

namespace storetest {

struct ProductRow {
    int id;
    int stock = 0;
    int requests = -1;
};
struct StaffRow {
    int kind;
    bool hired = true;
    int level = 1;
};

class StoreFixture : public qm::test::MissionFixture {
  protected:
    void SetUp() override;

    // No customer allowance by default, so that only the test's own customers come.
    void setMission(std::vector<ProductRow> products, std::vector<StaffRow> staff, int days = 10,
                    int customers = 0, bool canSick = false);
    // The store on a kept object; its first frame has run.
    qm::Handle<ShopCenterScript> startStore();

    std::shared_ptr<Assets::Scripts::Store::ShopDataMission> shop;
    std::shared_ptr<Assets::Scripts::Town::TownDataMission> town;
};

}  // namespace storetest
