/*
 * Pins down how a mission file becomes records. One dense file covers the ordinary rules in a
 * single read, the fixture's minimal file shows the defaults, and the remaining tests cover
 * numbers that are no mission, a second read while someone still holds an old record, and a staff
 * entry without an id. The tests write mission 9 into the overlay and then look at the records
 * that MissionData holds.
 */
#include "missions/MissionFileTest.h"

#include "engine/ResourcePaths.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionFileError;

using MissionRead = MissionFileTest;

// One file that exercises the reading rules: machines out of order, a harvest id other than 1, a product
// whose id attribute has another name, a weather entry, two lucky-wheel entries, the technology building.
constexpr const char* kRules = R"(<Missions>
  <NewItem><Item type="machine" id="3" level="2"/><Item type="medium" id="21"/></NewItem>
  <Target startMoney="2147483647" targetMoney="-2147483648" timeMission="9" maxCustomer="70" item="7-9"
          startScreen="2"/>
  <Farm fail="TRUE">
    <Field id="1" startNumber="3" targetNumber="5" startLevel="2" targetLevel="3" maxLevel="1"/>
    <Chicken id="5" targetPlant="4"/>
    <Wheat id="1" startNumber="2"/>
    <Harvest id="3" targethaverst="6"/>
    <Harvest id="1" targethaverst="2"/>
    <Field id="2" startNumber="1"/>
  </Farm>
  <Factory open="3" targetPosition="4" fail="true" targetProductions="12">
    <Machine id="3" startNumber="1" targetLevel="2"/>
    <Machine id="1" targetNumber="2" startNumber="1"/>
  </Factory>
  <Shop targetSells="15">
    <Product kind="12" startNumber="2" targetSell="3" targetProduction="4" numberRequest="9"/>
    <Weather startNumber="true" targetItem="5"/>
    <Product id="7"/>
    <Weather targetItem="6"/>
  </Shop>
  <City>
    <Building id="4" targetNumber="3"/>
    <Building id="0" fail="true" number="2" level="3">
      <Staff id="2" startNumber="true" startLevel="2" targetLevel="3"/>
      <Staff id="1"/>
    </Building>
    <Building id="1"><Item id="7"/><Item id="16"/></Building>
    <Building id="2"><Item id="4"/></Building>
    <Building id="3"><Item id="0"/><Item id="3"/></Building>
    <Building id="5"/>
    <Building id="4"/>
  </City>
  <Star twoStar="1500" threeStar="2500" reward="2-3-4-99"/>
  <Tip text="Mẹo" text1="Tip"/>
</Missions>)";

TEST_F(MissionRead, ReadsEveryElementByTheRules) {
    write(9, kRules);
    ASSERT_EQ(MissionData::READ_XML(9), MissionData::ReadResult::Read);
    const auto& target = *MissionData::targetCommon;
    EXPECT_EQ(target.startMoney, 2147483647);  // Target takes the full 32-bit range
    // The running amount starts at the start money, not at 0.
    EXPECT_EQ(target.currentNumber, target.startMoney);
    EXPECT_EQ(target.targetMoney, -2147483648);
    EXPECT_EQ(target.maxTime, 9);
    EXPECT_EQ(target.maxCustomer, 70);
    // The dash separates entries and does not span a range: "7-9" gives 7 and 9, without 8.
    EXPECT_EQ(target.itemsInShop, (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(target.startScene, 2);

    const auto& farm = *MissionData::farmDataMission;
    // The flag was written in capitals, so case does not matter; a word such as "yes" is refused.
    EXPECT_TRUE(farm.isCanSick);
    ASSERT_EQ(farm.fieldFarms.size(), 2u);
    EXPECT_EQ(farm.fieldFarms[0]->maxLevel, 3);  // raised to the target level
    EXPECT_EQ(farm.fieldFarms[0]->currentLevel, 2);
    // Cells open at the start already count towards the target of 5, so 2 remain to be opened.
    EXPECT_EQ(farm.fieldFarms[0]->currentNumber, 3);
    // The index counts entries of the same list. This is the second field, although breeds and
    // harvest entries stand between the two in the file.
    EXPECT_EQ(farm.fieldFarms[1]->index, 1);
    ASSERT_EQ(farm.breedsFarm.size(), 2u);
    // Breeds are told apart by id, whatever their element is called, and they stay in file order:
    // 5 comes before 1.
    EXPECT_EQ(farm.breedsFarm[0]->idBreed, 5);
    EXPECT_EQ(farm.breedsFarm[1]->startNumber, 2);
    // Unlike open cells, ripe breeds at the start do not count as harvested: the file gives 2 and
    // the counter still begins at 0.
    EXPECT_EQ(farm.breedsFarm[1]->currentNumber, 0);
    EXPECT_EQ(farm.breedsFarm[1]->index, 1);
    EXPECT_EQ(farm.harvestCage->targetNumber, 6);  // id 3 counts the animals
    EXPECT_EQ(farm.harvestField->targetNumber, 2);

    const auto& factory = *MissionData::factoryDataMission;
    EXPECT_EQ(factory.positionUnlock->positionUnLockBegin, 3);  // the first attribute, whatever its name
    EXPECT_EQ(factory.positionUnlock->currentNumber, 3);
    EXPECT_EQ(factory.positionUnlock->targetPositionUnlock, 4);
    EXPECT_TRUE(factory.positionUnlock->isCanBreak);
    EXPECT_EQ(factory.targetProducts, 12);
    ASSERT_EQ(factory.machinedatas.size(), 2u);
    // Machines are sorted by id, although the file lists 3 before 1, and are numbered after
    // sorting. Code that goes by index depends on that order.
    EXPECT_EQ(factory.machinedatas[0]->iDMachine, 1);
    EXPECT_EQ(factory.machinedatas[0]->index, 0);
    EXPECT_EQ(factory.machinedatas[1]->iDMachine, 3);
    EXPECT_EQ(factory.machinedatas[1]->index, 1);
    // The file gives no ceiling, so the target level 2 sets it.
    EXPECT_EQ(factory.machinedatas[1]->maxLevel, 2);
    EXPECT_EQ(factory.machineOf(1)->currentNumber, 1);
    // A kind that the file does not list gives a null pointer, so callers have to test the result.
    EXPECT_EQ(factory.machineOf(2), nullptr);

    const auto& shop = *MissionData::shopDataMission;
    EXPECT_EQ(shop.targetSells, 15);
    ASSERT_EQ(shop.listProducts.size(), 2u);
    EXPECT_EQ(shop.listProducts[0]->idProduct, 12);
    EXPECT_EQ(shop.listProducts[0]->numberRequest, 9);
    EXPECT_EQ(shop.listProducts[1]->index, 1);
    // -1 marks a product without a request number, which keeps it apart from a request of 0.
    EXPECT_EQ(shop.listProducts[1]->numberRequest, -1);
    EXPECT_TRUE(shop.isUsingItem);  // kept: the later weather entry does not give it
    // The later entry overwrites the number, 5 becoming 6, while the flag set by the first one
    // stays.
    EXPECT_EQ(shop.targetItem, 6);

    const auto& town = *MissionData::townDataMission;
    // Buildings stay in file order and a repeated one is kept twice, so the length of this list is
    // not the number of different buildings.
    EXPECT_EQ(town.buildingsOpen, (std::vector<std::int32_t>{4, 0, 1, 2, 3, 5, 4}));
    // The first wheel entry asked for 3. Here a missing value does overwrite, unlike the weather
    // flag above.
    EXPECT_EQ(town.targetNumberLoterry, 0);  // the last wheel entry has no target
    EXPECT_TRUE(town.isCanSick);
    // The number and level on building 0 itself are the training target; the levels of its staff
    // entries are separate.
    EXPECT_EQ(town.targetTraning->targetNumber, 2);
    EXPECT_EQ(town.targetTraning->targetLevel, 3);
    ASSERT_EQ(town.staffsData.size(), 2u);
    EXPECT_TRUE(town.staffsData[0]->isHired);
    EXPECT_EQ(town.staffsData[0]->currentLevel, 2);
    EXPECT_EQ(town.staffsData[0]->maxLevel, 3);
    EXPECT_EQ(town.staffsData[1]->index, 1);
    // Item entries go to a list chosen by their building: 1 fills the shop items, 2 the media and
    // 3 the research forms.
    EXPECT_EQ(town.itemsInShop, (std::vector<std::int32_t>{7, 16}));
    EXPECT_EQ(town.typesMedia, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(town.typesResearch, (std::vector<std::int32_t>{0, 3}));

    EXPECT_EQ(MissionData::starMission->twoStar, 1500);
    // Parts after the third are dropped, here 99. Fewer than three would make the whole read fail.
    EXPECT_EQ(MissionData::starMission->reward, (std::array<std::int32_t, 3>{2, 3, 4}));
    EXPECT_EQ(MissionData::tip_vi, "Mẹo");
    EXPECT_EQ(MissionData::tip_en, "Tip");
    ASSERT_EQ(MissionData::itemsInNew.size(), 2u);
    EXPECT_EQ(MissionData::itemsInNew[0].level, 2);
    EXPECT_EQ(MissionData::itemsInNew[1].type, "medium");
    EXPECT_EQ(MissionData::itemsInNew[1].level, 1);
    // The parsed document stays available after the read. The check stops the test here because
    // the next line follows the pointer.
    ASSERT_TRUE(MissionData::readXML);
    EXPECT_TRUE(MissionData::readXML->getDataByName("City"));
}

TEST_F(MissionRead, OptionalElementsAndAttributesKeepTheirDefaults) {
    write(9, kMinimal);
    ASSERT_EQ(MissionData::READ_XML(9), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::starMission->twoStar, 0);
    EXPECT_EQ(MissionData::starMission->threeStar, 0);
    // Without a <Star> element there is still a star record, filled with zeros, so readers of it
    // need no null test.
    EXPECT_EQ(MissionData::starMission->reward, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(MissionData::tip_en, "");
    EXPECT_EQ(MissionData::tip_vi, "");
    EXPECT_TRUE(MissionData::itemsInNew.empty());
    // No limit in the file means 100 customers, not 0.
    EXPECT_EQ(MissionData::targetCommon->maxCustomer, 100);
    EXPECT_EQ(MissionData::targetCommon->startScene, 1);
    EXPECT_FALSE(MissionData::farmDataMission->isCanSick);
    EXPECT_FALSE(MissionData::factoryDataMission->positionUnlock->isCanBreak);
    // Levels start from 1, so an absent training target reads as "no level asked" and not as level
    // 0.
    EXPECT_EQ(MissionData::townDataMission->targetTraning->targetLevel, 1);
    EXPECT_FALSE(MissionData::townDataMission->staffsData[0]->isHired);
}

TEST_F(MissionRead, ANumberOfZeroOrLessReadsNothing) {
    write(9, kMinimal);
    ASSERT_EQ(MissionData::READ_XML(9), MissionData::ReadResult::Read);
    // Kept to show that a number which is no mission leaves the loaded one in place. The result
    // differs from Failed, so a caller can tell it from a broken file.
    const auto before = MissionData::targetCommon;
    EXPECT_EQ(MissionData::READ_XML(0), MissionData::ReadResult::NotMission);
    EXPECT_EQ(MissionData::READ_XML(-3), MissionData::ReadResult::NotMission);
    EXPECT_EQ(MissionData::targetCommon, before);
}

TEST_F(MissionRead, ANewReadReplacesTheRecordsAndAHolderKeepsTheOldOnes) {
    write(9, kMinimal);
    ASSERT_EQ(MissionData::READ_XML(9), MissionData::ReadResult::Read);
    // A simulation holds its mission's breed record and raises it.
    const std::shared_ptr<Assets::Scripts::Farm::BreedFarm> held =
        MissionData::farmDataMission->breedsFarm[0];
    held->currentNumber = 2;
    MissionData::targetCommon->currentNumber = 50;

    ASSERT_EQ(MissionData::READ_XML(9), MissionData::ReadResult::Read);
    // The file is the same, yet the records are new objects. Code that kept a pointer from before
    // the read no longer sees the mission in play.
    EXPECT_NE(MissionData::farmDataMission->breedsFarm[0], held);
    EXPECT_EQ(MissionData::farmDataMission->breedsFarm[0]->currentNumber, 0);  // fresh counters
    EXPECT_EQ(MissionData::targetCommon->currentNumber, 1000);
    // MissionData has let go of the old record entirely; a count of 2 would mean that something
    // still shared it.
    EXPECT_EQ(held.use_count(), 1);  // alive, and the holder's alone
    EXPECT_EQ(held->currentNumber, 2);
    held->currentNumber += 1;  // a late write lands on the old record only
    EXPECT_EQ(MissionData::farmDataMission->breedsFarm[0]->currentNumber, 0);
}

TEST_F(MissionRead, AStaffEntryWithoutIdEndsItsBuildingEntryOnly) {
    std::string text = kMinimal;
    // The 15 is the length of the text being replaced. The entry without an id stands between two
    // good ones, so the test can tell what happens before it and after it.
    text.replace(text.find("<Staff id=\"1\"/>"), 15,
                 "<Staff id=\"1\"/><Staff level=\"2\"/><Staff id=\"2\"/>");
    // A second entry for the same building, to show that reading goes on there.
    text.replace(text.find("</City>"), 7, "<Building id=\"0\"><Staff id=\"3\"/></Building></City>");
    const std::filesystem::path file = write(9, text);
    expectError("Why null");
    // The read succeeds although a message is logged, unlike the faults that make a file fail.
    ASSERT_EQ(MissionData::READ_XML(9), MissionData::ReadResult::Read);
    const auto& staff = MissionData::townDataMission->staffsData;
    // Staff 1 was taken before the bad entry and 3 comes from the second building entry. Staff 2
    // is lost because it follows the bad entry in the same building.
    ASSERT_EQ(staff.size(), 2u);
    EXPECT_EQ(staff[0]->idStaff, 1);
    EXPECT_EQ(staff[1]->idStaff, 3);
    // Numbering runs on across building entries and leaves no gap for the skipped ones.
    EXPECT_EQ(staff[1]->index, 1);
    ASSERT_EQ(errors().size(), 1u);
    // Positions in the path count from 1: the first building and its second staff entry.
    EXPECT_EQ(errors()[0],
              "Why null: " + file.string() + ": element Missions/City/Building[1]/Staff[2] has no \"id\"");
}

}  // namespace
}  // namespace qm::test
