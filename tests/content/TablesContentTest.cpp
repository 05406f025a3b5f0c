#include <set>
#include <string>

#include "content/ContentTest.h"
#include "engine/ResourcePaths.h"
#include "factory/FactoryScenesController.h"
#include "farm/Breed.h"
#include "farm/FarmCenterScript.h"
#include "missions/DialogAchievement.h"
#include "missions/MissionData.h"
#include "missions/ReadXML.h"
#include "shell/VariableSystem.h"
#include "store/StaffTable.h"
#include "town/TownScenesController.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::ReadXML;
using TablesContentTest = ContentTest;

constexpr int kMachineTypes = 4;
constexpr int kFloorSlots = 6;
constexpr int kFirstProduct = 7;
constexpr int kLastProduct = 22;
constexpr int kMaterials = 9;
constexpr int kTopLevel = 4;
constexpr int kStaffKinds = 4;

// Every mission file reads whole through the game's reader, and its money stars are earned: a player who
// only keeps the start money gets one star at most. The first mission is the exception: its tutorial ends
// it as soon as the first loaf is baked, with the start money less the bakery and the seed, so its stars
// lie below the start money and every player who follows the tutorial gets them. The other rules of their
// values are the missions' own tests.
TEST_F(TablesContentTest, EveryMissionFileReadsAndItsStarsAreEarned) {
    for (int mission = 1; mission <= kMissions; ++mission) {
        SCOPED_TRACE("Mission/DataMission" + std::to_string(mission));
        ASSERT_EQ(MissionData::READ_XML(mission), MissionData::ReadResult::Read);
        if (mission == 1) {
            EXPECT_LT(MissionData::starMission->threeStar, MissionData::targetCommon->startMoney)
                << "the tutorial ends the first mission with less than the start money";
            continue;
        }
        EXPECT_GT(MissionData::starMission->twoStar, MissionData::targetCommon->startMoney)
            << "two stars for the start money alone";
    }
    MissionData::reset();
}

// The factory's set-up takes entry id - 7 as product id and id - 1 as machine type, and places every type on
// every slot; a recipe is one or two kinds of farm goods that a level-1 to level-4 machine of a type that
// lists the product can make.
TEST_F(TablesContentTest, FactoryTablesKeepTheirShape) {
    FactoryScenesController::ReadMachinePosition();
    FactoryScenesController::ReadMachineInformation();
    FactoryScenesController::ReadProductInfor();

    ASSERT_GE(FactoryScenesController::LPositionMachine.size(), size_t(kMachineTypes));
    for (const auto& slots : FactoryScenesController::LPositionMachine) EXPECT_EQ(slots.size(), kFloorSlots);

    const auto& machines = FactoryScenesController::listMachineInfomation;
    ASSERT_GE(machines.size(), size_t(kMachineTypes));
    std::set<int> made;
    for (size_t i = 0; i < machines.size(); ++i) {
        SCOPED_TRACE("Factory/XMLFile/MachineInformation, machine " + std::to_string(i + 1));
        EXPECT_EQ(machines[i].IDMachine, int(i) + 1);
        EXPECT_GT(machines[i].machineCost, 0);
        EXPECT_FALSE(machines[i].machineNameEng.empty());
        EXPECT_FALSE(machines[i].machineNameVie.empty());
        EXPECT_EQ(machines[i].listRationFail.size(), size_t(kTopLevel)) << "a threshold per machine level";
        for (int product : machines[i].listProductOfMachine) {
            EXPECT_TRUE(product >= kFirstProduct && product <= kLastProduct) << "product " << product;
            made.insert(product);
        }
    }

    const auto& products = FactoryScenesController::listProductInformation;
    ASSERT_EQ(products.size(), size_t(kLastProduct - kFirstProduct + 1));
    for (size_t i = 0; i < products.size(); ++i) {
        const auto& product = *products[i];
        SCOPED_TRACE("Factory/XMLFile/ProductInfomation, product " + std::to_string(product.IDProduct));
        EXPECT_EQ(product.IDProduct, kFirstProduct + int(i)) << "rows in id order without gaps";
        const auto& recipe = product.listIDMaterial;
        ASSERT_FALSE(recipe.empty());
        EXPECT_TRUE(recipe[0] == 1 || recipe[0] == 2) << "one or two kinds of material";
        ASSERT_EQ(recipe.size(), size_t(1 + 2 * recipe[0]));
        for (int kind = 0; kind < recipe[0]; ++kind) {
            EXPECT_TRUE(recipe[1 + 2 * kind] >= 1 && recipe[1 + 2 * kind] <= kMaterials);
            EXPECT_GT(recipe[2 + 2 * kind], 0);
        }
        EXPECT_GT(product.productionTime, 0.0f);
        EXPECT_GT(product.productionCostShop, 0);
        EXPECT_GT(product.productionCostMarket, 0);
        EXPECT_TRUE(product.levelMachineUnlock >= 1 && product.levelMachineUnlock <= kTopLevel);
        EXPECT_TRUE(made.count(product.IDProduct)) << "no machine type makes it";
    }
}

// Every mission with a factory tutorial has its texts in both languages.
TEST_F(TablesContentTest, FactoryTutorialsHaveTheirTexts) {
    FactoryScenesController::ReadMachinePosition();
    const std::string languages[] = {"English", "Vietnamese"};
    for (int mission : FactoryScenesController::ListLevelIntroduce) {
        for (const std::string& language : languages) {
            SCOPED_TRACE(language + " factory tutorial of mission " + std::to_string(mission));
            VariableSystem::language = language;
            VariableSystem::mission = mission;
            FactoryScenesController::isHelp = true;
            FactoryScenesController::ListTextIntroduce.clear();
            FactoryScenesController::ReadIntroduceText();
            EXPECT_FALSE(FactoryScenesController::ListTextIntroduce.empty());
        }
    }
}

// A breed's table row serves every level its cell group reaches, with a growing time and a price.
TEST_F(TablesContentTest, EveryBreedGrowsAtEveryLevel) {
    ReadXML table(FarmCenterScript::kTable, ReadXML::kRoot);
    for (int id = 1; id <= kMaterials; ++id) {
        SCOPED_TRACE(std::string(FarmCenterScript::kTable) + ", breed " + std::to_string(id));
        const auto node = table.getDataByValue("id", std::to_string(id));
        ASSERT_TRUE(node);
        for (int level = 1; level <= kTopLevel; ++level) {
            Breed breed(id);
            EXPECT_NO_THROW(breed.setData(level, *node)) << "level " << level;
            EXPECT_GT(breed.price, 0);
        }
    }
    // The planting menu's layouts for one to four entries, and the one for a group without breeds.
    for (int layout = 0; layout <= kTopLevel; ++layout)
        EXPECT_NO_THROW(ReadXML("Farm/XMLFile/FrameItem", layout)) << "layout " << layout;
}

// Every staff kind can be hired and trained to the top level at a price.
TEST_F(TablesContentTest, EveryStaffKindTrainsToTheTop) {
    StaffTable table;
    ASSERT_TRUE(table.loaded());
    for (int kind = 1; kind <= kStaffKinds; ++kind) {
        SCOPED_TRACE(std::string(StaffTable::kTable) + ", kind " + std::to_string(kind));
        ASSERT_TRUE(table.select(kind));
        EXPECT_FALSE(table.name().empty());
        for (int level = 1; level <= kTopLevel; ++level) {
            EXPECT_GT(table.getValue("speed", level), 0) << "level " << level;
            if (level < kTopLevel) {
                EXPECT_GT(table.trainingCost(level), 0) << "course from " << level;
            }
        }
    }
}

// The town's tables: rows in id order, ranges the right way round, a name for every technology row in both
// languages, and the tutorial lines of every listed mission in both languages.
TEST_F(TablesContentTest, TownTablesKeepTheirShape) {
    TownScenesController::reset();
    TownScenesController::ReadMultimediaInformation();
    TownScenesController::ReadMaketResearchItem();
    TownScenesController::ReadTechnogyData();
    TownScenesController::ReadIntroduceLevel();
    TownScenesController::SetLaguage();

    ASSERT_FALSE(TownScenesController::ListMutilmediaInfomation.empty());
    for (const auto& medium : TownScenesController::ListMutilmediaInfomation) {
        SCOPED_TRACE("Town/XMLFile/MultimediaInformation, medium " + std::to_string(medium.iD));
        EXPECT_LE(medium.minRation, medium.maxRation);
        EXPECT_GT(medium.time, 0);
        EXPECT_GT(medium.cost, 0);
        EXPECT_TRUE(TownScenesController::languageTownsEN->contains(medium.engName)) << medium.engName;
    }
    ASSERT_FALSE(TownScenesController::ListMaketResearchItem.empty());
    for (const auto& item : TownScenesController::ListMaketResearchItem) {
        SCOPED_TRACE("Town/XMLFile/MaketReseachItem, item " + std::to_string(item.iD));
        EXPECT_LE(item.precisionMin, item.precisionMax);
        EXPECT_GE(item.time, 0);
        EXPECT_GE(item.costDiamond + item.costCoin, 0);
    }
    const auto& rows = TownScenesController::ListTechnogyData;
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("Town/XMLFile/TechnogyData, row " + std::to_string(i + 1));
        EXPECT_EQ(rows[i].iD, int(i) + 1) << "rows are found by id - 1";
        EXPECT_GT(rows[i].cost, 0);
        EXPECT_TRUE(TownScenesController::languageTownsEN->contains(rows[i].name)) << rows[i].name;
    }
    const std::string languages[] = {"English", "Vietnamese"};
    for (int mission : TownScenesController::ListLevelIntroduce) {
        size_t lines[2] = {};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(languages[i] + " town tutorial of mission " + std::to_string(mission));
            VariableSystem::language = languages[i];
            VariableSystem::mission = mission;
            TownScenesController::isHelp = true;
            TownScenesController::ReadIntroduceText();
            lines[i] = TownScenesController::ListTextIntroduce.size();
            EXPECT_GT(lines[i], 0u);
        }
        EXPECT_EQ(lines[0], lines[1]) << "the two languages of mission " << mission << " tell as many lines";
    }
    TownScenesController::reset();
}

TEST_F(TablesContentTest, TheAchievementTableReads) {
    EXPECT_NO_THROW(DialogAchievement::ReadAchievementTable());
}

// Tutorial scripts that exist for a mission read through the game's reader and find their entries by id.
TEST_F(TablesContentTest, TutorialScriptsRead) {
    for (const char* family : {"Farm/XMLFile/TextGuide", "Shop/TextGuide"}) {
        for (int mission = 1; mission <= kMissions; ++mission) {
            const std::string resource = family + std::to_string(mission);
            if (!Runtime::resources().tryFindText(resource)) continue;
            SCOPED_TRACE(resource);
            ReadXML script(resource, ReadXML::kRoot);
            EXPECT_GT(script.size(), 0u);
            for (std::int32_t i = 0; i < std::int32_t(script.size()); ++i) {
                const auto node = script.getDataByIndex(i);
                ASSERT_TRUE(node);
                EXPECT_TRUE(node->has("id")) << "entry " << i << " has no id";
            }
        }
    }
}

}  // namespace
}  // namespace qm::test
