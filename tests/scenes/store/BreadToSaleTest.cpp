// One mission played by taps alone through the real scenes: a bakery bought and set to bake in the factory,
// a member hired in the town's staff house, and in the store a customer who asks for bread, is served, pays
// and rates.

#include "bitmaptext/FontLibrary.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/MachineInData.h"
#include "scenes/store/StoreSceneFixture.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;
constexpr int kBread = 7;
constexpr int kWheat = 1;

class BreadToSale : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        // The factory's labels are bitmap text, read as the game reads it.
        Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
    }
    void TearDown() override {
        FactoryScenesController::ListMachineHaved.clear();
        Tolvan::FontLibrary::reset();
        StoreSceneFixture::TearDown();
    }
    // Runs until `done` holds or `seconds` have passed.
    template <class Done>
    bool until(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
};

TEST_F(BreadToSale, BreadBakedInTheFactoryIsSoldForDollarsAndRatingByAMemberHiredInTown) {
    Random::seed(7);
    storeRecords({{kBread, 0, 40}}, {{1, false}}, 150);
    auto factory = std::make_shared<Assets::Scripts::Factory::ReadDataMission::FactoryDataMission>();
    factory->machinedatas.push_back(
        std::make_shared<Assets::Scripts::Factory::ReadDataMission::MachineInData>(1));
    factory->positionUnlock->positionUnLockBegin = 3;
    MissionData::factoryDataMission = factory;
    start(2, 3000, 10);
    ASSERT_EQ(Scenes::current(), "Factory");
    ASSERT_TRUE(ShopCenterScript::find()) << "the store runs from the mission's first scene";
    CommonObjectScript::material(kWheat) = 6;

    const int start = CommonObjectScript::dollar;
    press("ButtonBG/6");
    press("ButtonBG/6/buttonView/Back0/Button");
    seconds(1.0f);
    ASSERT_LT(CommonObjectScript::dollar, start) << "the bakery was bought";
    press("Machine1");
    press("Machine1/buttonView/Back0/Button");
    ASSERT_TRUE(until([] { return CommonObjectScript::product(kBread) >= 1; }, 30.0f)) << "bread baked";

    press("CommonObject/Btn_City");
    settle("Town");
    press("BGTowns/Towns/StaffHouse");
    seconds(0.6f);
    press("PopupTown/StaffHouse/Body/BtnHire");
    ASSERT_EQ(store().numberOfStaff, 1) << "hired in town";
    press("PopupTown/StaffHouse/Body/Close");
    seconds(0.6f);
    press("CommonObject/Btn_Shop");
    settle("Store");

    const int before = CommonObjectScript::dollar;
    const int sold = MissionData::shopDataMission->currentNumber;
    ASSERT_TRUE(until([&] { return MissionData::shopDataMission->currentNumber > sold; }, 40.0f)) << "a sale";
    EXPECT_GE(CommonObjectScript::dollar, before + ShopCenterScript::kPrices[0]);
    EXPECT_GT(hud().currentStar, 0) << "the customer rated the service";
    EXPECT_EQ(MissionData::shopDataMission->listProducts[0]->currentNumber, 1);
}

}  // namespace
}  // namespace qm::test
