#include "missions/MissionFileTest.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace qm::test {
namespace {

using namespace Assets::Scripts;
using Common::MissionData;
using Town::TownDataMission;

constexpr int kShippedMissions = 8;
constexpr int kFewestDays = 5;
constexpr int kMostDays = 25;

// The first mission in which each town building opens; later ones stay shut in these missions.
int opensAt(int building) {
    switch (building) {
        case TownDataMission::kStaffHouse:
            return 2;
        case TownDataMission::kLuckyWheel:
            return 7;
        case TownDataMission::kMarketResearch:
            return 11;
        case TownDataMission::kTechnology:
            return 15;
        case TownDataMission::kAdvertising:
            return 18;
        default:
            return 21;  // the supermarket
    }
}
constexpr int kThirdStaffKindAt = 4;
constexpr int kFourthStaffKindAt = 29;
constexpr int kUnlockingAt = 8;

using Thing = std::pair<std::string, int>;  // a new-item type and id

// Everything a mission puts in front of the player, in the words of the new-items list.
std::set<Thing> thingsOf() {
    std::set<Thing> things;
    for (const auto& field : MissionData::farmDataMission->fieldFarms) {
        if (field->startNumber > 0 || field->targetNumber > 0) things.insert({"field", field->idField});
    }
    for (const auto& breed : MissionData::farmDataMission->breedsFarm)
        things.insert({"breed", breed->idBreed});
    for (const auto& machine : MissionData::factoryDataMission->machinedatas)
        things.insert({"machine", machine->iDMachine});
    for (const auto& product : MissionData::shopDataMission->listProducts)
        things.insert({"product", product->idProduct});
    for (const int product : MissionData::townDataMission->itemsInShop) things.insert({"product", product});
    for (const auto& staff : MissionData::townDataMission->staffsData)
        things.insert({"staff", staff->idStaff});
    for (const int building : MissionData::townDataMission->buildingsOpen)
        things.insert({"building", building});
    return things;
}

int hiredStaff() {
    const auto& staff = MissionData::townDataMission->staffsData;
    return static_cast<int>(
        std::count_if(staff.begin(), staff.end(), [](const auto& s) { return s->isHired; }));
}

int givenMachines() {
    int given = 0;
    for (const auto& machine : MissionData::factoryDataMission->machinedatas) given += machine->startNumber;
    return given;
}

int prePlanted() {
    int planted = 0;
    for (const auto& breed : MissionData::farmDataMission->breedsFarm) planted += breed->startNumber;
    return planted;
}

using ShippedMissions = MissionFileTest;

TEST_F(ShippedMissions, EveryFileReadsAndKeepsTheCampaignRules) {
    std::set<Thing> seen;
    for (int mission = 1; mission <= kShippedMissions; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        ASSERT_EQ(MissionData::READ_XML(mission), MissionData::ReadResult::Read);
        const auto& target = *MissionData::targetCommon;
        EXPECT_GE(target.maxTime, kFewestDays);
        EXPECT_LE(target.maxTime, kMostDays);
        EXPECT_GT(target.startMoney, 0);
        EXPECT_FALSE(MissionData::tip_en.empty());
        EXPECT_FALSE(MissionData::tip_vi.empty());
        EXPECT_NE(MissionData::tip_en, MissionData::tip_vi);

        const auto& star = *MissionData::starMission;
        EXPECT_GT(star.twoStar, 0);
        EXPECT_GT(star.threeStar, star.twoStar);
        EXPECT_GT(star.reward[0], 0);
        EXPECT_TRUE(std::is_sorted(star.reward.begin(), star.reward.end()));

        // Things open at the mission their lock note names.
        for (const int building : MissionData::townDataMission->buildingsOpen)
            EXPECT_GE(mission, opensAt(building));
        for (const auto& staff : MissionData::townDataMission->staffsData) {
            if (staff->idStaff == 3) {
                EXPECT_GE(mission, kThirdStaffKindAt);
            }
            if (staff->idStaff == 4) {
                EXPECT_GE(mission, kFourthStaffKindAt);
            }
        }
        const auto& slots = *MissionData::factoryDataMission->positionUnlock;
        if (mission < kUnlockingAt) {
            EXPECT_LE(slots.targetPositionUnlock, slots.positionUnLockBegin);
            for (const auto& field : MissionData::farmDataMission->fieldFarms)
                EXPECT_LE(field->targetNumber, field->startNumber);
        }

        // The new-items list names exactly what this mission shows for the first time.
        std::set<Thing> fresh;
        for (const Thing& thing : thingsOf()) {
            if (seen.insert(thing).second) fresh.insert(thing);
        }
        std::set<Thing> listed;
        for (const auto& item : MissionData::itemsInNew)
            EXPECT_TRUE(listed.insert({item.type, item.id}).second);
        EXPECT_EQ(listed, fresh);
    }
    EXPECT_TRUE(errors().empty());
}

// What the first tutorials take for granted about their missions' files.
TEST_F(ShippedMissions, TutorialMissionsFitTheirTutorials) {
    using Common::TargetCommon;
    ASSERT_EQ(MissionData::READ_XML(1), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
    EXPECT_GE(MissionData::farmDataMission->startCells(Farm::FieldFarm::kFields), 1);    // cell 0 open
    EXPECT_EQ(prePlanted(), 0);                                                          // and empty
    EXPECT_GE(MissionData::factoryDataMission->positionUnlock->positionUnLockBegin, 2);  // slot 5 open
    EXPECT_LT(MissionData::factoryDataMission->positionUnlock->positionUnLockBegin, 6);  // some locked
    EXPECT_EQ(givenMachines(), 0);                                                       // slot 5 free
    EXPECT_EQ(MissionData::factoryDataMission->machinedatas.size(), 1u);
    // One harvest, one machine and one product meet every target.
    EXPECT_EQ(MissionData::targetCommon->targetMoney, 0);
    EXPECT_EQ(MissionData::targetCommon->targetCustomerRate, 0);
    EXPECT_EQ(MissionData::shopDataMission->targetSells, 0);
    for (const auto& breed : MissionData::farmDataMission->breedsFarm) EXPECT_LE(breed->targetNumber, 1);
    for (const auto& machine : MissionData::factoryDataMission->machinedatas)
        EXPECT_LE(machine->targetNumber, 1);
    for (const auto& product : MissionData::shopDataMission->listProducts) {
        EXPECT_EQ(product->targetSell, 0);
        EXPECT_LE(product->targetProduction, 1);
    }

    ASSERT_EQ(MissionData::READ_XML(2), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kStoreScene);
    EXPECT_EQ(hiredStaff(), 0);
    EXPECT_TRUE(MissionData::townDataMission->isOpen(TownDataMission::kStaffHouse));
    const auto& products = MissionData::shopDataMission->listProducts;
    EXPECT_TRUE(
        std::any_of(products.begin(), products.end(), [](const auto& p) { return p->startNumber > 0; }));

    ASSERT_EQ(MissionData::READ_XML(3), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
    EXPECT_GE(MissionData::farmDataMission->startCells(Farm::FieldFarm::kCages), 1);  // cell 12
    const auto& breeds = MissionData::farmDataMission->breedsFarm;
    EXPECT_TRUE(std::any_of(breeds.begin(), breeds.end(), [](const auto& b) {
        return Farm::BreedFarm::cellKindOf(b->idBreed) == Farm::FieldFarm::kCages;
    }));

    ASSERT_EQ(MissionData::READ_XML(4), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kStoreScene);
    EXPECT_EQ(hiredStaff(), 2);
    EXPECT_GE(givenMachines(), 1);
    ASSERT_FALSE(MissionData::farmDataMission->breedsFarm.empty());
    EXPECT_LE(MissionData::farmDataMission->breedsFarm[0]->idBreed, Farm::BreedFarm::kLastCrop);
    EXPECT_EQ(prePlanted(), 0);  // cell 0 empty for the planting step

    ASSERT_EQ(MissionData::READ_XML(6), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kStoreScene);
    EXPECT_EQ(hiredStaff(), 3);

    ASSERT_EQ(MissionData::READ_XML(7), MissionData::ReadResult::Read);
    EXPECT_TRUE(MissionData::townDataMission->isOpen(TownDataMission::kLuckyWheel));
    EXPECT_GT(MissionData::townDataMission->targetNumberLoterry,
              1);  // the tutorial's free spin is not enough

    ASSERT_EQ(MissionData::READ_XML(8), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
    constexpr int kFieldCell = 8;
    constexpr int kLastOpenSlotsWithSlot2Locked = 4;
    EXPECT_EQ(MissionData::farmDataMission->startCells(Farm::FieldFarm::kFields), kFieldCell);
    EXPECT_EQ(MissionData::factoryDataMission->positionUnlock->positionUnLockBegin,
              kLastOpenSlotsWithSlot2Locked);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace qm::test
