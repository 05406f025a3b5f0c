/*
 * Checks the mission records through their shared base, ItemAbstract, where a non-zero typeShow
 * makes getTarget read the count target and zero makes it read the level target. A table of
 * factories supplies one record of each listed type, and a single loop puts them all through the
 * same assertions. The other tests cover getCurrent and isMet when two rows share one record, the
 * values that constructors leave in the counters, and the range check on star rewards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "missions/data/FactoryDataMission.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StarMission.h"
#include "missions/data/TargetCommon.h"
#include "missions/data/TownDataMission.h"

namespace {

using namespace Assets::Scripts;
using Common::ItemAbstract;

// One expected result per record type. The factory builds a fresh object on each call, so a
// selector changed by a test never leaks back into the table.
struct Row {
    std::string name;
    std::function<std::unique_ptr<ItemAbstract>()> make;
    int type;         // getType
    int countTarget;  // getTarget with typeShow non-zero
    int levelTarget;  // getTarget with typeShow zero
};

// Each record with distinct values in every target field, so that a swapped field shows.
std::vector<Row> rows() {
    // Fields that a factory leaves alone are expected at zero. FactoryDataMission sets only
    // targetProducts to 13, so its row expects 13 for the count target and 0 for the level target.
    return {
        {"TargetCommon",
         [] {
             auto r = std::make_unique<Common::TargetCommon>();
             r->targetMoney = 11;
             r->targetCustomerRate = 12;
             return r;
         },
         0, 11, 12},
        {"FactoryDataMission",
         [] {
             auto r = std::make_unique<Factory::ReadDataMission::FactoryDataMission>();
             r->targetProducts = 13;
             return r;
         },
         0, 13, 0},
        {"PositionUnLockInData",
         [] { return std::make_unique<Factory::ReadDataMission::PositionUnLockInData>(2, 5); }, 0, 5, 0},
        {"MachineInData",
         [] {
             // The constructor argument 3 is what getType must return, while the targets 2 and 4
             // are set afterwards.
             auto r = std::make_unique<Factory::ReadDataMission::MachineInData>(3);
             r->targetNumber = 2;
             r->targetLevel = 4;
             return r;
         },
         3, 2, 4},
        {"ShopDataMission",
         [] {
             auto r = std::make_unique<Store::ShopDataMission>();
             r->targetSells = 20;
             r->targetItem = 6;
             return r;
         },
         0, 20, 6},
        {"ProductData",
         [] {
             // The first argument, 19, comes back from getType. The second is the index, which
             // this table does not look at.
             auto r = std::make_unique<Store::ProductData>(19, 2, false);
             r->targetSell = 8;
             r->targetProduction = 9;
             return r;
         },
         19, 8, 9},
        {"TownDataMission",
         [] {
             auto r = std::make_unique<Town::TownDataMission>();
             r->targetNumberLoterry = 3;
             return r;
         },
         0, 3, 0},
        {"StaffData", [] { return std::make_unique<Town::StaffData>(4, 1, 4, 3, true); }, 4, 0, 3},
        {"TargetTraining",
         [] {
             auto r = std::make_unique<Town::TargetTraining>();
             r->targetNumber = 2;
             r->targetLevel = 3;
             return r;
         },
         0, 2, 3},
        {"FieldFarm", [] { return std::make_unique<Farm::FieldFarm>(2, 1, 4, 1, 3, 3); }, 2, 4, 3},
        {"HarverstFarm",
         [] {
             auto r = std::make_unique<Farm::HarverstFarm>(2);
             r->targetNumber = 7;
             return r;
         },
         2, 7, 0},
        {"BreedFarm",
         [] {
             auto r = std::make_unique<Farm::BreedFarm>(8);
             r->targetNumber = 5;
             return r;
         },
         8, 5, 0},
    };
}

TEST(MissionRecords, TypeAndTargetOfEachPair) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<ItemAbstract> record = row.make();
        // A new record starts on its level pair, so a caller that wants the count has to set the
        // selector first.
        EXPECT_EQ(record->typeShow, 0);
        EXPECT_EQ(record->getType(), row.type);
        // A selector test written as typeShow == 1 would fail for 7, and one written as typeShow >
        // 0 would fail for -1.
        for (const int selector : {1, 7, -1}) {
            record->typeShow = selector;  // any non-zero value selects the count pair
            EXPECT_EQ(record->getTarget(), row.countTarget);
        }
        record->typeShow = 0;
        EXPECT_EQ(record->getTarget(), row.levelTarget);
    }
}

TEST(MissionRecords, TwoRowsOfOneRecordEachReadTheirOwnPair) {
    Factory::ReadDataMission::MachineInData machine(2);
    // The count stands at 1 of 2 and is unmet, while the level stands at 3 of 3 and is met. One
    // object therefore gives opposite answers depending on the selector, and reaching the target
    // exactly is enough.
    machine.startNumber = machine.currentNumber = 1;
    machine.targetNumber = 2;
    machine.targetLevel = 3;
    machine.currentLevel = 3;
    // The count row, then the level row, each setting the selector just before it reads.
    machine.typeShow = 1;
    EXPECT_EQ(machine.getCurrent(), 1);
    EXPECT_FALSE(machine.isMet());
    machine.typeShow = 0;
    EXPECT_EQ(machine.getCurrent(), 3);
    EXPECT_TRUE(machine.isMet());
    // A pair without a target is met at once.
    Farm::BreedFarm breed(1);
    // Only the count target is set, so selecting the level pair leaves nothing to reach.
    breed.targetNumber = 4;
    breed.typeShow = 0;
    EXPECT_TRUE(breed.isMet());
}

TEST(MissionRecords, ConstructorsStartTheCounters) {
    const Factory::ReadDataMission::PositionUnLockInData slots(3, 5);
    EXPECT_EQ(slots.currentNumber, 3);
    const Factory::ReadDataMission::MachineInData machine(4);
    EXPECT_EQ(machine.currentLevel, 1);
    EXPECT_EQ(machine.startLevel, 1);
    EXPECT_EQ(machine.maxLevel, 1);
    // The last argument decides the starting numberRequest: false gives -1 and true gives -999.
    EXPECT_EQ(Store::ProductData(9, 3, false).numberRequest, -1);
    EXPECT_EQ(Store::ProductData(9, 3, true).numberRequest, -999);
    EXPECT_EQ(Store::ProductData(9, 3, true).index, 3);
    // The second argument becomes the current level and the fourth the target level, where -1 is
    // kept as passed.
    const Town::StaffData staff(2, 3, 4, -1, false);
    EXPECT_EQ(staff.currentLevel, 3);
    EXPECT_EQ(staff.targetLevel, -1);
    const Farm::FieldFarm field(3, 2, 4, 2, 3, 4);
    EXPECT_EQ(field.currentNumber, 2);
    EXPECT_EQ(field.currentLevel, 2);
    EXPECT_EQ(Farm::FieldFarm(1).currentLevel, 1);
    EXPECT_EQ(Common::TargetCommon().maxCustomer, 100);
    EXPECT_EQ(Common::TargetCommon().startScene, 1);
}

TEST(MissionRecords, StarRewardIsBoundsChecked) {
    Common::StarMission star;
    // Stars count from one: rewardFor(1) reads the first entry, 2, and rewardFor(3) the last, 6.
    // Both neighbours of that range, 0 and 4, must throw.
    star.reward = {2, 4, 6};
    EXPECT_EQ(star.rewardFor(1), 2);
    EXPECT_EQ(star.rewardFor(3), 6);
    EXPECT_THROW(star.rewardFor(0), std::out_of_range);
    EXPECT_THROW(star.rewardFor(4), std::out_of_range);
}

}  // namespace
