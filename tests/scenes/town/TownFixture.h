/*
 * Builds a small mission in memory and enters the town with it. SetUp registers the town's scenes
 * and resets static state that would otherwise carry over from one test to the next, and TearDown
 * resets part of it again. In between, a test calls enterTown, which starts the mission, puts its
 * own town, shop, farm and factory data in place and loads the scene last. Tests can reach that
 * data through MissionData afterwards and change it.
 */
#pragma once
// A mission in play whose town opens some buildings, with a store of five products, entered through the
// HUD's way of loading scenes.

#include "missions/DialogShop.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"
#include "missions/data/MachineInData.h"
#include "missions/data/ProductData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/TownDataMission.h"
#include "scenes/frame/FrameTest.h"
#include "scenes/town/TownScenes.h"
#include "town/CreatTownScenesController.h"
#include "town/LotteryController.h"
#include "town/TownScenesController.h"

namespace qm::test {

class TownFixture : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        scenes::town::registerTownScenes();
        TownScenesController::reset();
        LotteryController::countSpin = 1;
        DialogShop::BoughtItem = {};
        CreatTownScenesController::isDenyContinue = false;
    }
    void TearDown() override {
        TownScenesController::reset();
        FactoryScenesController::ListMachineHaved.clear();
        FrameTest::TearDown();
    }
    void enterTown(std::vector<int> open = {1, 2, 4}, int money = 5000) {
        MissionSetup setup;
        setup.startMoney = money;
        setup.days = 20;
        // Must come before the assignments below, which replace whatever mission data is set by
        // then.
        startMission(setup);
        using namespace Assets::Scripts;
        auto town = std::make_shared<Town::TownDataMission>();
        town->buildingsOpen = std::move(open);
        town->itemsInShop = {7, 9, 12, 15, 18, 21};
        town->typesMedia = {0, 1};
        town->typesResearch = {0, 2};
        Common::MissionData::townDataMission = town;
        auto shop = std::make_shared<Store::ShopDataMission>();
        // The second argument is the list's size before the push, so the products are numbered in
        // order: 8 gets 0 and 20 gets 4.
        for (int id : {8, 10, 13, 16, 20})
            shop->listProducts.push_back(
                std::make_shared<Store::ProductData>(id, static_cast<int>(shop->listProducts.size()), false));
        Common::MissionData::shopDataMission = shop;
        auto farm = std::make_shared<Farm::FarmDataMission>();
        auto field = std::make_shared<Farm::FieldFarm>(1);
        field->maxLevel = 3;
        field->currentNumber = 3;
        farm->fieldFarms.push_back(field);
        Common::MissionData::farmDataMission = farm;
        auto factory = std::make_shared<Factory::ReadDataMission::FactoryDataMission>();
        auto machine = std::make_shared<Factory::ReadDataMission::MachineInData>(2);
        machine->maxLevel = 4;
        machine->currentNumber = 2;
        factory->machinedatas.push_back(machine);
        Common::MissionData::factoryDataMission = factory;
        // Names the same machine id as the factory data above. The list is static, which is why
        // TearDown clears it.
        FactoryScenesController::ListMachineHaved = {2};
        goTo("Town");
    }
    // The handle is empty when there is no such popup, so test it before use.
    static Handle<Object> popup(const char* name) { return Object::find(std::string("PopupTown/") + name); }
};

}  // namespace qm::test
