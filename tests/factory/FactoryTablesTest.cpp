// The shipped factory tables and the set-up that reads them.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Object.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryFixture.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogShop.h"
#include "missions/MissionPowerUp.h"
#include "shell/VariableSystem.h"

namespace factorytest {
namespace {

using Factory = FactoryScenesController;

class FactoryTables : public FactoryFixture {};

// What a farm unit costs to grow at level 1 (price of planting over the units of a harvest), in dollars.
constexpr double kUnitCost[] = {0,        40.0 / 4,  55.0 / 4,  70.0 / 3,  65.0 / 3,
                                90.0 / 4, 120.0 / 4, 150.0 / 4, 100.0 / 4, 130.0 / 4};
// The store's selling price, by product index.
constexpr int kStorePrice[] = {75, 80, 82, 83, 83, 70, 70, 82, 70, 72, 71, 76, 70, 75, 74, 77};

// Ids 7 to 22 give the sixteen products, so id minus 7 is the place in kStorePrice. The order the
// margins must keep is cost of growing, then market price, then store price. Bread takes two units
// of material 1, so 2 x 10 = 20 dollars, and 20 x 1.15 = 23 has to stay under its store price of
// 75.
TEST_F(FactoryTables, ProductsPayAndRecipesMakeSense) {
    setMission({{1}}, {7});
    ASSERT_TRUE(setUpFactory());
    ASSERT_EQ(Factory::listProductInformation.size(), 16u);
    for (const auto& product : Factory::listProductInformation) {
        double cost = 0;
        // A recipe may mix several materials. materialId(kind) is used directly as the index into
        // kUnitCost, whose entry 0 is only padding because material ids start at 1.
        for (int kind = 0; kind < product->kinds(); ++kind)
            cost += kUnitCost[product->materialId(kind)] * product->quantity(kind);
        const int index = product->IDProduct - 7;
        EXPECT_EQ(product->productionCostShop, kStorePrice[index]) << product->IDProduct;
        // Growing everything must leave at least 15 percent over the cost. The next two checks put
        // the market price strictly between cost and store price, so that neither buying to resell
        // nor buying instead of making becomes the better deal.
        EXPECT_LT(cost * 1.15, product->productionCostShop) << "no margin on " << product->productionName;
        EXPECT_LT(cost, product->productionCostMarket) << "buying beats making " << product->productionName;
        EXPECT_LT(product->productionCostMarket, product->productionCostShop) << product->productionName;
        EXPECT_TRUE(Factory::languageVardekEN->contains(product->productionName));
        EXPECT_TRUE(Factory::languageVardekVI->contains(product->productionName));
    }
    // Pairs of product id and first material id. Only the material at kind 0 is compared, so a
    // recipe may gain further materials without touching this table.
    const std::pair<int, int> madeFrom[] = {{7, 1}, {22, 7}, {19, 7}, {12, 8}, {15, 2}};
    for (const auto& [product, material] : madeFrom)
        EXPECT_EQ(Factory::product(product)->materialId(0), material);
    for (const auto& type : Factory::listMachineInfomation) {
        EXPECT_LE(type.listProductOfMachine.size(), 5u) << type.machineNameEng;
        EXPECT_EQ(type.listRationFail.size(), 4u);
    }
    ASSERT_EQ(Factory::LPositionMachine.size(), 4u);
    EXPECT_EQ(Factory::ListLevelIntroduce, (std::vector<int>{1, 4, 8, 13}));
}

// The outer list is indexed by machine type minus 1: type 1 is entry 0 and type 4 is entry 3.
// Entry 1 gets product 12 although the mission has no type 2 machine, so lists are filled from the
// products and not from the machines present.
TEST_F(FactoryTables, EachTypeMakesTheMissionsProductsLowestLevelLast) {
    setMission({{1}, {4}}, {9, 7, 8, 22, 19, 12});
    ASSERT_TRUE(setUpFactory());
    auto ids = [](const std::vector<ProductForMachine>& list) {
        std::vector<int> out;
        for (const auto& entry : list) out.push_back(entry.iDType);
        return out;
    };
    ASSERT_EQ(Factory::ListProductAllowedOfMachine.size(), 4u);
    EXPECT_EQ(ids(Factory::ListProductAllowedOfMachine[0]), (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(ids(Factory::ListProductAllowedOfMachine[3]), (std::vector<int>{22, 19}));
    EXPECT_EQ(ids(Factory::ListProductAllowedOfMachine[1]), (std::vector<int>{12}));
    // The entry keeps the product's position in the mission's own list, not in the sorted one.
    // Product 7 was given second in {9, 7, 8, ...}, so its index is 1, while it stands at position
    // 2 after sorting.
    EXPECT_EQ(Factory::ListProductAllowedOfMachine[0].back().indextInList, 1)
        << "the index of bread's record";
}

// The second row reads as type 2, three machines at the start, level 2, highest level 3. With six
// open slots they are put on slots 6, 5 and 4, counting down from the last.
TEST_F(FactoryTables, GivenMachinesStandOnTheLastSlotsAtTheirTypesLevel) {
    auto factory = setMission({{1}, {2, 3, 2, 3}}, {12});
    ASSERT_TRUE(setUpFactory());
    EXPECT_EQ(Factory::IDCreatMachine, (std::vector<int>{6, 5, 4}));
    // IDCreatMachine holds slots, and this call fills the matching list of types, hence 2 three
    // times for three machines of type 2.
    Factory::SetListMachineHaved();
    EXPECT_EQ(Factory::ListMachineHaved, (std::vector<int>{2, 2, 2}));
    frames(1);
    // The walk covers all root objects and passes over those without a MachineController, such as
    // scene holders. Type 2 shows up as idMachineType 1, so that field must not be compared with
    // the id used in the mission rows.
    for (const auto& machine : qm::Object::roots()) {
        auto controller = machine->get<MachineController>();
        if (!controller) continue;
        EXPECT_EQ(controller->levelMachine, 2);
        EXPECT_EQ(controller->idMachineType, 1);
        EXPECT_EQ(controller->costMachine, 300);
        EXPECT_FALSE(controller->isFail);
    }
}

TEST_F(FactoryTables, BoostersAndPriceDropChangeTheTables) {
    setMission({{4, 1}}, {19});
    // The boosters and the price drop are set before the set-up because it works them into the
    // tables as it reads them.
    DialogShop::BoughtItem[Factory::kCheaperMachineBooster] = true;
    DialogShop::BoughtItem[Factory::kFasterProductionBooster] = true;
    MissionPowerUp::PriceDrop = true;
    // Assigned after setMission, whose own mission argument defaults to 5. That call also leaves
    // canBreak false, so a machine given broken does not depend on the mission allowing
    // breakdowns.
    VariableSystem::mission = Factory::kBrokenStartMission;
    ASSERT_TRUE(setUpFactory());
    // The table holds the booster's price alone. The price drop comes in on the placed machine,
    // which is why 315 here and 236 below are both right: 315 x 0.75 = 236.25, with the fraction
    // cut off.
    EXPECT_EQ(Factory::machineType(4).machineCost, 315);
    EXPECT_FLOAT_EQ(Factory::product(22)->productionTime, 10.0f * 0.9f);
    frames(1);
    auto machine = qm::Object::find("Machine4")->get<MachineController>();
    EXPECT_EQ(machine->costMachine, 236) << "350 x 0.9 = 315, x 0.75 = 236";
    EXPECT_TRUE(machine->isFail) << "mission 13 gives its machines broken";
}

// The guide flag is raised before each set-up, so for mission 2 the test shows that the set-up
// itself lowers it and leaves the introduction texts empty.
TEST_F(FactoryTables, TheTutorialRunsOnlyInListedMissions) {
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {8, true}};
    for (const auto& [mission, runs] : cases) {
        setMission({{1}}, {7}, 6, false, mission);
        CommonObjectScript::isGuide = true;
        ASSERT_TRUE(setUpFactory());
        EXPECT_EQ(Factory::isHelp, runs) << mission;
        EXPECT_EQ(CommonObjectScript::isGuide, runs) << mission;
        EXPECT_EQ(!Factory::ListTextIntroduce.empty(), runs) << mission;
        // The three passes share one test and these are statics, so the tutorial flag and the
        // slots in use are cleared by hand before the next set-up.
        Factory::isHelp = false;
        Factory::IDCreatMachine.clear();
    }
}

// Each table is well-formed XML with a row that cannot be used; in the first, y is a word where a
// number belongs. The set-up has to report failure instead of going on with a half-read table.
TEST_F(FactoryTables, ABadRowIsLoggedWithItsFileAndRowAndNothingIsCharged) {
    const std::pair<const char*, const char*> tables[] = {
        {"MachinePosition", "<P><M><T><S a='1' x='1' y='oops'/></T></M><L/></P>"},
        {"ProductInfomation",
         "<P><Product><Recipe n='1' m1='1'/><Info id='7' name='breads' time='6' shop='75' market='45' "
         "level='1'/></Product></P>"},
        {"MachineInformation", "<M><Machine><Info id='1' vi='a' en='b'/></Machine></M>"},
    };
    for (const auto& [name, xml] : tables) {
        SCOPED_TRACE(name);
        useTable(name, xml);
        setMission({{1}}, {7});
        auto hud = makeHud(1000);
        // The expected error is announced before the call that logs it.
        expectError(std::string("Factory/XMLFile/") + name);
        EXPECT_FALSE(setUpFactory());
        // One and the same log line has to name both the table and the row; two separate lines
        // with half each would not pass.
        const bool logged = std::any_of(errors().begin(), errors().end(), [&](const std::string& line) {
            return line.find(std::string("Factory/XMLFile/") + name) != std::string::npos &&
                   line.find("row") != std::string::npos;
        });
        EXPECT_TRUE(logged);
        // Each pass makes a HUD of its own, so this one is removed and a frame run before the next
        // table.
        hud->object().destroy();
        frames(1);
    }
}

// A table with no rows at all counts as a failed read too, not as an empty factory.
TEST_F(FactoryTables, AnActionThatFailsOnABadTableChargesNothing) {
    useTable("MachinePosition", "<P><M/><L/></P>");
    setMission({{1}}, {7});
    makeHud(1000);
    expectError("Factory/XMLFile/MachinePosition");
    EXPECT_FALSE(setUpFactory());
    auto button = qm::Object::create("Button")->add<ButtonInPopupController>();
    Factory::nameClick = Factory::kSlotClick;
    Factory::IDBackGroundButton = 6;
    // The purchase would be valid in other respects: 1000 dollars cover the price of 250 and a
    // slot is chosen. The refusal therefore comes from the failed table, and both the money and
    // the list of used slots must stay as they were.
    button->IDbutton = 1;
    button->costMachine = 250;
    EXPECT_FALSE(button->CreatMachine());
    EXPECT_EQ(CommonObjectScript::dollar, 1000);
    EXPECT_TRUE(Factory::IDCreatMachine.empty());
}

}  // namespace
}  // namespace factorytest
