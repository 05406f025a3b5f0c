/*
 * Runs the farm simulation frame by frame on a small mission built by the fixture and checks what
 * becomes of the cells, the warning queue, the stocks and the mission counters. Most tests follow
 * one path: set the mission, start the farm, plant by writing a breed into a cell, let game time
 * pass, then read the cell back. Mission records have to be in place before the farm starts,
 * because it opens cells and places breeds from them. Boosters, price cuts, stocks and warnings
 * are static state outside the farm object.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "farm/Breed.h"
#include "farm/FarmCenterScript.h"
#include "farm/FarmFixture.h"
#include "frame/CommonObjectScript.h"
#include "frame/WarningTextView.h"
#include "missions/DialogShop.h"
#include "missions/MissionPowerUp.h"
#include "missions/data/BreedFarm.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"

namespace farmtest {
namespace {

using Assets::Scripts::Farm::FieldFarm;

// Breed ids count from 1, so a breed's stock lies at id - 1 in arrayMaterials. In these tests
// wheat goes on cells from 0, chicken on cells from 12 and fish on cell 18.
constexpr int kWheat = 1;
constexpr int kChicken = 5;
constexpr int kFish = 8;

// Looks at the warnings now in the queue, so one that has already been withdrawn does not count.
bool warned(int type) {
    for (const auto& warning : WarningTextView::queueWarning)
        if (warning.type() == type) return true;
    return false;
}

class FarmSimulation : public FarmFixture {
  protected:
    // Plants `id` on `cell` as the planting menu does.
    void plant(FarmCenterScript& farm, int cell, int id) {
        // makeBreed gives no value when the breed table cannot supply the breed. The assertion
        // then leaves only this helper: the cell keeps what it held and the calling test runs on.
        auto made = farm.makeBreed(cell, id);
        ASSERT_TRUE(made.has_value());
        farm.listDatas[cell] = *made;
    }
};

TEST_F(FarmSimulation, SetUpOpensTheStartCellsAndPlacesTheMissionsBreeds) {
    // Group 1 opens three cells and group 2 opens two. The breeds are listed as 5, 1, 8 so that
    // the sorted id list differs from the order given.
    setMission({{1, 3}, {2, 2}}, {{kChicken, 2}, {kWheat, 1}, {kFish, 1}}, false, 5, 3);
    auto hud = makeHud(500);
    auto farm = startFarm();
    EXPECT_TRUE(farm->common == hud) << "the farm found the HUD";
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        // Group 1 begins at cell 0 and group 2 at cell 12, so exactly cells 0, 1, 2, 12 and 13 are
        // open.
        const bool open = cell < 3 || (cell >= 12 && cell < 14);
        EXPECT_EQ(farm->isOpenCells[cell], open) << "cell " << cell;
    }
    EXPECT_EQ(farm->idBreedsSorted, (std::vector<std::int32_t>{1, 5, 8}));
    // The counters hold kinds of breed, not pieces: two chickens are placed, yet their counter
    // stays at 1.
    EXPECT_EQ(farm->countElementField, 1);
    EXPECT_EQ(farm->countElementCage1, 1);
    EXPECT_EQ(farm->countElementCage2, 1);
    // Ripe breeds on consecutive cells of their group, placed whether the cell is open or not (the pond).
    for (const auto& [cell, id] : std::vector<std::pair<int, int>>{{0, 1}, {12, 5}, {13, 5}, {18, 8}}) {
        EXPECT_EQ(farm->listDatas[cell].idBreed, id) << "cell " << cell;
        EXPECT_EQ(farm->listDatas[cell].stage, Breed::kRipe) << "cell " << cell;
    }
    // Cell 1 is open but the mission starts with a single wheat, so being open does not mean being
    // planted.
    EXPECT_TRUE(farm->listDatas[1].isEmpty());
    EXPECT_TRUE(warned(FarmCenterScript::kHarvestWarning));
}

TEST_F(FarmSimulation, TheTutorialMissionsStartOnAHalfGrownOrSickCrop) {
    for (const int mission : {FarmCenterScript::kHalfGrownMission, FarmCenterScript::kSickStartMission}) {
        setMission({{1, 4}}, {{kWheat, 1}}, false, mission);
        auto farm = startFarm();
        EXPECT_EQ(farm->listDatas[0].stage, Breed::kHalfGrown) << mission;
        // The tolerance leaves room for the growth of the frame that startFarm has already run.
        EXPECT_NEAR(farm->listDatas[0].timeGrowUp, farm->listDatas[0].maxtimeGrowUp / 2, 0.05f) << mission;
        EXPECT_EQ(farm->listDatas[0].status,
                  mission == FarmCenterScript::kSickStartMission ? "sick" : "normal");
        EXPECT_EQ(farm->listDatas[1].stage, Breed::kRipe) << "the mission's own crop moves on to cell 1";
        // A sick start crop stays sick until tapped.
        play(200.0f);
        // Only the healthy crop may ripen in this time, so the expected value is the mission
        // comparison itself.
        EXPECT_EQ(farm->listDatas[0].isRipe(), mission == FarmCenterScript::kHalfGrownMission) << mission;
        // The farm outlives scenes and a second one gives way to it, so it has to be gone, with a
        // frame run, before the next round starts its own.
        farm->object().destroy();
        frames(1);
    }
}

TEST_F(FarmSimulation, ACropRipensOnTimeAndStaysRipeUntilHarvested) {
    setMission({{1, 2}}, {{kWheat, 0, 3}});
    auto farm = startFarm();
    plant(*farm, 0, kWheat);
    const float ripeAt = farm->listDatas[0].maxtimeGrowUp;
    // The extra 0.1 s carries the crop just past the half mark, and the second half then just past
    // ripe: a time of 30 s would be checked at 15.1 s and 30.1 s.
    play(ripeAt / 2 + 0.1f);
    EXPECT_EQ(farm->listDatas[0].stage, Breed::kHalfGrown);
    // Nothing is ripe or sick yet, so the warning flag must still be down.
    EXPECT_FALSE(FarmCenterScript::isNeedWarning);
    play(ripeAt / 2);
    EXPECT_EQ(farm->listDatas[0].stage, Breed::kRipe);
    EXPECT_TRUE(warned(FarmCenterScript::kHarvestWarning));
    play(100.0f);
    EXPECT_TRUE(farm->listDatas[0].isRipe());
    EXPECT_TRUE(FarmCenterScript::isNeedWarning);
    // Growth stops while the game is paused.
    plant(*farm, 1, kWheat);
    qm::Time::setScale(0.0f);
    play(ripeAt * 2);
    // No frame runs between planting and the pause, so the time must still be exactly zero.
    EXPECT_FLOAT_EQ(farm->listDatas[1].timeGrowUp, 0.0f);
}

TEST_F(FarmSimulation, HarvestFillsTheStockAndTheTargetCounters) {
    auto mission = setMission({{1, 2}, {2, 1}}, {{kWheat, 0, 2}, {kChicken, 0, 1}});
    auto farm = startFarm();
    plant(*farm, 0, kWheat);
    plant(*farm, 12, kChicken);
    // The yields are read first because a harvest empties the cell.
    const int wheatYield = farm->listDatas[0].Yield;
    const int chickenYield = farm->listDatas[12].Yield;
    // The breeds were planted a moment ago: harvest does not itself ask for ripeness.
    farm->harvest(0, true);
    farm->harvest(12, true);
    EXPECT_EQ(CommonObjectScript::arrayMaterials[kWheat - 1], wheatYield);
    EXPECT_EQ(CommonObjectScript::arrayMaterials[kChicken - 1], chickenYield);
    // The stock rises by the yield, but a mission target rises by one for each harvest. Each
    // harvest counts twice, once for its breed and once for the field or cage total.
    EXPECT_EQ(mission->breedsFarm[0]->currentNumber, 1);
    EXPECT_EQ(mission->breedsFarm[1]->currentNumber, 1);
    EXPECT_EQ(mission->harvestField->currentNumber, 1);
    EXPECT_EQ(mission->harvestCage->currentNumber, 1);
    EXPECT_TRUE(farm->listDatas[0].isEmpty());
    // Harvesting clears the breed only; the cell stays open for the next planting.
    EXPECT_TRUE(farm->isOpenCells[0]);
}

TEST_F(FarmSimulation, SicknessIsRolledAtAQuarterHalfAndThreeQuartersOnly) {
    setMission({{1, 12}}, {{kWheat}}, true);
    auto farm = startFarm();
    int sickened = 0;
    int plantings = 0;
    for (int round = 0; round < 30; ++round) {
        // Each round overwrites all twelve cells, sick crops included, so every planting starts
        // afresh. Thirty rounds make 360 plantings.
        for (int cell = 0; cell < 12; ++cell) plant(*farm, cell, kWheat), ++plantings;
        const float grow = farm->listDatas[0].maxtimeGrowUp;
        // A crop that falls sick stays sick, so this marks the cells already counted and each
        // planting adds at most one.
        std::array<bool, 12> was{};
        for (int frame = 0; frame * qm::Time::kStep < grow + 1.0f; ++frame) {
            // Stepping a single frame at a time lets the share below be read on the very frame the
            // sickness strikes.
            frames(1);
            for (int cell = 0; cell < 12; ++cell) {
                if (farm->listDatas[cell].isSick() && !was[cell]) {
                    was[cell] = true;
                    ++sickened;
                    const float share = farm->listDatas[cell].timeGrowUp / grow;
                    // A roll comes on the first frame at or past its mark, so a small margin is
                    // allowed; the half mark is held to its upper side only.
                    const bool atRoll = std::abs(share - 0.25f) < 0.01f || std::abs(share - 0.75f) < 0.01f ||
                                        (share >= 0.5f && share < 0.51f);
                    EXPECT_TRUE(atRoll) << "fell sick at " << share;
                }
            }
        }
    }
    // Three rolls of 7.28 % each: about a fifth of the plantings fall sick.
    const double rate = static_cast<double>(sickened) / plantings;
    // 1 - 0.9272³ is about 0.203, or some 73 of 360 plantings. The bounds lie roughly four
    // standard deviations away on either side, so a random run should rarely leave them.
    EXPECT_GT(rate, 0.12);
    EXPECT_LT(rate, 0.30);
    EXPECT_TRUE(warned(FarmCenterScript::kDiseaseWarning));
}

TEST_F(FarmSimulation, NoSicknessWithoutItInTheMissionOrWithDrX) {
    for (const bool drX : {false, true}) {
        // One flag drives both settings: the first pass has no sickness in the mission and no Dr
        // X, the second has sickness and Dr X together. With sickness unchecked, about 24 of the
        // 120 plantings would fall ill.
        setMission({{1, 12}}, {{kWheat}}, drX);
        DialogShop::BoughtItem[Breed::kDrX - 1] = drX;
        auto farm = startFarm();
        for (int round = 0; round < 10; ++round) {
            for (int cell = 0; cell < 12; ++cell) plant(*farm, cell, kWheat);
            play(farm->listDatas[0].maxtimeGrowUp + 1.0f);
            for (int cell = 0; cell < 12; ++cell) EXPECT_FALSE(farm->listDatas[cell].isSick()) << drX;
        }
        farm->object().destroy();
        frames(1);
    }
}

TEST_F(FarmSimulation, HealingTakesFiveSecondsAndThenGrowthGoesOn) {
    setMission({{1, 1}}, {{kWheat}});
    auto farm = startFarm();
    plant(*farm, 0, kWheat);
    // The mission has sickness off, so the status set here is the only illness and no random roll
    // disturbs the timing.
    farm->listDatas[0].status = Breed::kSick;
    play(3.0f);
    EXPECT_FLOAT_EQ(farm->listDatas[0].timeGrowUp, 0.0f) << "a sick crop does not grow";
    EXPECT_TRUE(FarmCenterScript::isNeedWarning);
    // Moving the status to kSickFix is what starts the cure. The checks at 4.9 s and 5.1 s close
    // in on its five seconds from both sides.
    farm->listDatas[0].status = Breed::kSickFix;
    play(4.9f);
    EXPECT_EQ(farm->listDatas[0].status, Breed::kSickFix);
    play(0.2f);
    EXPECT_EQ(farm->listDatas[0].status, Breed::kNormal);
    play(1.0f);
    EXPECT_GT(farm->listDatas[0].timeGrowUp, 0.5f);
}

TEST_F(FarmSimulation, BoostersAndPriceCutsChangeNewBreeds) {
    setMission({{1, 1}, {2, 1}}, {{kWheat}, {kChicken}});
    auto farm = startFarm();
    // These copies are made before any booster is bought, because makeBreed works the boosters
    // into the growing time of the breed it returns.
    const Breed plainWheat = *farm->makeBreed(0, kWheat);
    const Breed plainChicken = *farm->makeBreed(12, kChicken);
    DialogShop::BoughtItem[Breed::kSuperSeeds - 1] = true;
    EXPECT_FLOAT_EQ(farm->makeBreed(0, kWheat)->maxtimeGrowUp, plainWheat.maxtimeGrowUp * 0.8f);
    // Super seeds shorten field crops only; the chicken keeps its time until the other booster is
    // bought.
    EXPECT_FLOAT_EQ(farm->makeBreed(12, kChicken)->maxtimeGrowUp, plainChicken.maxtimeGrowUp);
    DialogShop::BoughtItem[Breed::kGrownFaster - 1] = true;
    EXPECT_FLOAT_EQ(farm->makeBreed(12, kChicken)->maxtimeGrowUp, plainChicken.maxtimeGrowUp * 0.8f);
    struct Cut {
        bool priceDrop, saveMoney;
        int price, expected;
    };
    // The cuts add up instead of applying one after the other: 25 % and 10 % make 35 %, so 100
    // becomes 65 and not 67.5. Fractions are dropped: 65 % of 55 is 35.75, which gives 35.
    for (const Cut& cut : {Cut{false, false, 100, 100}, Cut{false, true, 100, 90}, Cut{true, false, 100, 75},
                           Cut{true, true, 100, 65}, Cut{true, true, 55, 35}}) {
        MissionPowerUp::PriceDrop = cut.priceDrop;
        DialogShop::BoughtItem[Breed::kSaveMoney - 1] = cut.saveMoney;
        EXPECT_EQ(Breed::discounted(cut.price), cut.expected) << cut.priceDrop << cut.saveMoney << cut.price;
    }
}

TEST_F(FarmSimulation, AutomaticHarvestsOffTheFarmSilently) {
    auto mission = setMission({{1, 1}}, {{kWheat, 0, 1}});
    DialogShop::BoughtItem[Breed::kAutomatic - 1] = true;
    // With another scene loaded before the farm starts, the crop can only come in through the
    // automatic harvest.
    load("Store");
    auto farm = startFarm();
    plant(*farm, 0, kWheat);
    const int yield = farm->listDatas[0].Yield;
    play(farm->listDatas[0].maxtimeGrowUp + 0.5f);
    EXPECT_TRUE(farm->listDatas[0].isEmpty());
    EXPECT_EQ(CommonObjectScript::arrayMaterials[kWheat - 1], yield);
    EXPECT_EQ(mission->breedsFarm[0]->currentNumber, 1);
    EXPECT_EQ(mission->harvestField->currentNumber, 1);
    // The crop is taken in without a harvest warning being left in the queue for the player.
    EXPECT_FALSE(warned(FarmCenterScript::kHarvestWarning));
}

TEST_F(FarmSimulation, ALevelChangeAddsTwoToWhatGrowsOnce) {
    auto mission = setMission({{1, 2}, {2, 1}}, {{kWheat}, {kChicken}});
    auto farm = startFarm();
    plant(*farm, 0, kWheat);
    plant(*farm, 12, kChicken);
    const int wheat = farm->listDatas[0].Yield;
    const int chicken = farm->listDatas[12].Yield;
    mission->fieldFarms[0]->currentLevel += 2;
    // Several frames run after the change, so an increase applied on every frame would show up as
    // more than two.
    frames(3);
    EXPECT_EQ(farm->listDatas[0].Yield, wheat + 2);
    EXPECT_EQ(farm->listDatas[12].Yield, chicken) << "another group is untouched";
    // The group starts at level 1, the default of the fixture, and two levels are added.
    EXPECT_EQ(farm->levelOfCell(0), 3);
    EXPECT_NE(farm->idNeedUpdate, -1);
}

TEST_F(FarmSimulation, ASpeedUpRipensAndCuresAfterHalfASecondInAnyScene) {
    setMission({{1, 2}}, {{kWheat}});
    auto farm = startFarm();
    plant(*farm, 0, kWheat);
    plant(*farm, 1, kWheat);
    farm->listDatas[0].status = Breed::kSick;
    // GrowUp does not act at once: the effect lands half a second later, which leaves time to
    // change the cell or the scene.
    farm->GrowUp(0);
    farm->GrowUp(1);
    farm->listDatas[1] = Breed();  // dug up within the half second
    load("Store");                 // and the player left the farm
    play(0.6f);
    EXPECT_TRUE(farm->listDatas[0].isRipe());
    EXPECT_EQ(farm->listDatas[0].status, Breed::kNormal);
    // What the cell holds is looked at when the delay ends; an emptied cell must not gain a ripe
    // breed.
    EXPECT_TRUE(farm->listDatas[1].isEmpty());
}

TEST_F(FarmSimulation, ALaterCopyGivesWayAndTheMapEndsTheFarm) {
    setMission({{1, 2}}, {{kWheat}});
    auto farm = startFarm();
    plant(*farm, 0, kWheat);
    // The first farm is still alive, so this second one must remove itself; its handle reads false
    // once the object is gone.
    auto copy = startFarm();
    frames(1);
    EXPECT_FALSE(copy);
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->listDatas[0].idBreed, kWheat);
    load("Store");
    EXPECT_TRUE(farm) << "the farm lives across scenes";
    load("Mission");
    frames(1);
    EXPECT_FALSE(farm);
}

TEST_F(FarmSimulation, ABreedTableThatLacksABreedOrALevelIsLogged) {
    useTable(R"(<ElementFarm>
  <Breed id="1" yield="4-5" timeGrowup="30" price="40"/>
  <Breed id="2" yield="4-5-6-8" timeGrowup="soon" price="55"/>
</ElementFarm>)");
    // The group is at level 3. Breed 1 lists yields for two levels, breed 2 has enough yields but
    // an unreadable time, and breed 3 has no row. None has a start number, so the farm places none
    // of them when it starts.
    setMission({{1, 3, 3}}, {{1}, {2}, {3}});
    auto farm = startFarm();
    expectError("ElementFarm");
    EXPECT_FALSE(farm->makeBreed(0, 1).has_value()) << "level 3 has no yield";
    EXPECT_FALSE(farm->makeBreed(0, 2).has_value()) << "a time that is no number";
    EXPECT_FALSE(farm->makeBreed(0, 3).has_value()) << "no row";
    int named = 0;
    for (const std::string& error : errors())
        if (error.find("ElementFarm") != std::string::npos && error.find("breed") != std::string::npos)
            ++named;
    // Every refusal has to log a line that names both the table and the breed; further lines are
    // allowed.
    EXPECT_GE(named, 3);
}

}  // namespace
}  // namespace farmtest
