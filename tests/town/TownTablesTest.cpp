/*
 * Checks the town's tables, both as shipped and as small rows written in the tests, against the
 * language tables, the factory's product levels, the boosters and the tutorial switch. The readers
 * fill static lists and take the bought boosters into account while reading, so a booster must be
 * set before its table is read. Because that state outlives a test, the fixture clears it on both
 * sides of each one.
 */
#include "engine/Xml.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogShop.h"
#include "shell/GameRuntimeTest.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "town/TownScenesController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm::test {
namespace {

class TownTables : public GameRuntimeTest {
  protected:
    void SetUp() override {
        GameRuntimeTest::SetUp();
        TownScenesController::reset();
        DialogShop::BoughtItem = {};
        VariableSystem::language = VariableSystem::kEnglish;
    }
    void TearDown() override {
        TownScenesController::reset();
        DialogShop::BoughtItem = {};
        GameRuntimeTest::TearDown();
    }
    // The second argument is the name that a logged row error carries, which the bad-row test
    // looks for.
    static Xml::Node rows(const char* text) { return Xml::parse(text, "Town/XMLFile/Test").root(); }
};

TEST_F(TownTables, TheShippedTablesLoadWhole) {
    TownScenesController::Load();
    EXPECT_EQ(TownScenesController::ListMutilmediaInfomation.size(), 5u);
    EXPECT_EQ(TownScenesController::MaketResearchInforType.size(), 4u);
    EXPECT_EQ(TownScenesController::ListMaketResearchItem.size(), 10u);
    ASSERT_EQ(TownScenesController::ListTechnogyData.size(), 7u);
    for (std::size_t row = 0; row < TownScenesController::ListTechnogyData.size(); ++row) {
        const Technogy& technogy = TownScenesController::ListTechnogyData[row];
        // Ids run from 1 without gaps, so a row's index is its id less one; the factory comparison
        // below finds its rows by that rule.
        EXPECT_EQ(technogy.iD, static_cast<int>(row) + 1);
        EXPECT_TRUE(TownScenesController::languageTownsEN->contains(technogy.name)) << technogy.name;
        EXPECT_TRUE(TownScenesController::languageTownsVI->contains(technogy.name)) << technogy.name;
        // New products are picture numbers of the 16 products.
        for (const auto picture : technogy.newProducts) EXPECT_LT(picture, 16);
    }
    for (const auto& medium : TownScenesController::ListMutilmediaInfomation) {
        EXPECT_GT(medium.maxRation, medium.minRation);
        EXPECT_TRUE(TownScenesController::languageTownsVI->contains(medium.engName)) << medium.engName;
    }
    for (const auto& item : TownScenesController::ListMaketResearchItem) {
        EXPECT_GE(item.precisionMax, item.precisionMin);
        // Comparing the two tests for zero with != demands exactly one price: an item costing both
        // diamonds and coins fails, and so does a free one.
        EXPECT_TRUE((item.costDiamond == 0) != (item.costCoin == 0)) << item.engName;
    }
    EXPECT_EQ(TownScenesController::languageTownsEN->size(), TownScenesController::languageTownsVI->size());
}

// The technology popup promises, for each level a machine reaches, a product that the factory's own tables
// then let that machine make at exactly that level; a level that opens something is never left silent.
TEST_F(TownTables, NewProductsAreWhatTheFactoryOpensAtThatLevel) {
    TownScenesController::Load();
    FactoryScenesController::ReadMachineInformation();
    FactoryScenesController::ReadProductInfor();
    // Machine type 1 has technology id 4, which is index 3 in the list, hence type + 4 - 2 below.
    // Type 4 lands on index 6, the last of the seven rows.
    constexpr int kFirstMachineRow = 4;
    for (int type = 1; type <= 4; ++type) {
        const Technogy& row = TownScenesController::ListTechnogyData.at(type + kFirstMachineRow - 2);
        const auto& made = FactoryScenesController::listMachineInfomation.at(type - 1).listProductOfMachine;
        // Level 1 has no entry in newProducts; levels 2, 3 and 4 use entries 0, 1 and 2.
        for (int level = 2; level <= 4; ++level) {
            SCOPED_TRACE(row.name + " level " + std::to_string(level));
            bool opens = false;
            for (int id : made) opens |= FactoryScenesController::product(id)->levelMachineUnlock == level;
            const int picture = row.newProducts[static_cast<std::size_t>(level - 2)];
            // A negative picture says that the level opens nothing. The check works both ways, so
            // a promise without a product fails just as an unannounced product does.
            EXPECT_EQ(picture >= 0, opens);
            if (picture < 0) continue;
            // Picture numbers start at 0 and the product ids they stand for at 7, so picture 9 is
            // product 16.
            const int id = picture + 7;
            EXPECT_NE(std::find(made.begin(), made.end(), id), made.end()) << id;
            EXPECT_EQ(FactoryScenesController::product(id)->levelMachineUnlock, level) << id;
        }
    }
}

TEST_F(TownTables, BoostersRaiseMediaAndPrecisionWithTheCap) {
    const char* media = R"(<M><A id="0" e="Flyer" v="x" min="20" max="40" t="24" c="200"/></M>)";
    const char* items = R"(<I><A id="0" e="a" v="b" max="95" min="80" d="0" c="100" t="0"/>
                            <A id="1" e="a" v="b" max="120" min="50" d="0" c="100" t="0"/></I>)";
    TownScenesController::ReadMultimediaInformation(rows(media));
    TownScenesController::ReadMaketResearchItem(rows(items));
    EXPECT_EQ(TownScenesController::ListMutilmediaInfomation[0].minRation, 20);
    // The row asks for 120, and the cap of 100 holds even without a booster.
    EXPECT_EQ(TownScenesController::ListMaketResearchItem[1].precisionMax, 100);
    DialogShop::BoughtItem[TownScenesController::kBoosterMedia] = true;
    DialogShop::BoughtItem[TownScenesController::kBoosterResearch] = true;
    // Reading again replaces the earlier rows, so index 0 now holds the boosted values. Media
    // gains 10 on both bounds, 20 to 40 becoming 30 to 50; research precision 80 to 95 becomes 90
    // to 100, its top stopped by the cap.
    TownScenesController::ReadMultimediaInformation(rows(media));
    TownScenesController::ReadMaketResearchItem(rows(items));
    EXPECT_EQ(TownScenesController::ListMutilmediaInfomation[0].minRation, 30);
    EXPECT_EQ(TownScenesController::ListMutilmediaInfomation[0].maxRation, 50);
    EXPECT_EQ(TownScenesController::ListMaketResearchItem[0].precisionMax, 100);
    EXPECT_EQ(TownScenesController::ListMaketResearchItem[0].precisionMin, 90);
}

TEST_F(TownTables, NewProductsParseAndBadRowsAreLoggedWithFileAndRow) {
    expectError("Town/XMLFile/Test: row");
    // Rows 2, 4 and 5 are dropped: a cost that is no number, two products where three are needed,
    // and missing attributes. Rows 1 and 3 stay and close up, so row 3 is found at index 1.
    TownScenesController::ReadTechnogyData(rows(R"(<T>
        <R id="1" n="Fields" c="100" d="50" p=""/>
        <R id="2" n="Barns" c="lots" d="50" p=""/>
        <R id="3" n="Ponds" c="100" d="50" p="-1;12;15"/>
        <R id="4" n="Bakery" c="100" d="50" p="1;2"/>
        <R id="5" n="Juicer" c="100"/>
    </T>)"));
    ASSERT_EQ(TownScenesController::ListTechnogyData.size(), 2u);
    // An empty product list is valid and reads as three zeros, not as the -1 that means no
    // product.
    EXPECT_EQ(TownScenesController::ListTechnogyData[0].newProducts, (std::array<std::int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(TownScenesController::ListTechnogyData[1].newProducts,
              (std::array<std::int16_t, 3>{-1, 12, 15}));
    int logged = 0;
    for (const std::string& line : errors())
        logged += line.find("Town/XMLFile/Test: row") != std::string::npos;
    // One line for each dropped row, so a bad row neither passes silently nor is reported twice.
    EXPECT_EQ(logged, 3);
}

TEST_F(TownTables, TheTutorialRunsOnlyForListedMissionsWithTheGuideOn) {
    struct Case {
        int mission;
        bool guide;
        bool help;
    };
    for (const Case& at : {Case{7, true, true}, Case{7, false, false}, Case{8, true, false}}) {
        SCOPED_TRACE(at.mission);
        TownScenesController::reset();
        // Starting from 1 makes a free spin visible, since only Load can then bring the count to
        // 0. Mission and guide are also set before Load, which decides on the tutorial from them.
        LotteryController::countSpin = 1;
        VariableSystem::mission = at.mission;
        CommonObjectScript::isGuide = at.guide;
        TownScenesController::Load();
        EXPECT_EQ(TownScenesController::isHelp, at.help);
        EXPECT_EQ(TownScenesController::ListTextIntroduce.empty(), !at.help);
        // In mission 7 with its tutorial running, the first lucky-wheel spin is free.
        EXPECT_EQ(LotteryController::countSpin, at.help ? 0 : 1);
    }
    // The last case leaves the guide on, and the flag is static, so it is lowered here before
    // another test runs.
    CommonObjectScript::isGuide = false;
}

}  // namespace
}  // namespace qm::test
