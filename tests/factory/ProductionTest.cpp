// Machines turning materials into products over time, in the factory and in other scenes, and breaking down.

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryFixture.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "frame/StorageController.h"
#include "frame/WarningTextView.h"
#include "missions/MissionData.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/ShopDataMission.h"

using Assets::Scripts::Common::MissionData;

namespace factorytest {
namespace {

using Factory = FactoryScenesController;

class Production : public FactoryFixture {
  protected:
    // Taps product `id` in the ring of `machine`, as the ring's button does.
    bool queue(const qm::Handle<MachineController>& machine, int id, int index = 0) {
        // CreatProduct reads the machine and the tapped button from statics, so both are set
        // before the call. The index is the product's position in the mission's product list. The
        // button lasts for one tap only, and the result tells whether the machine took the
        // product.
        Factory::nameClick = Factory::kMachineClick;
        MachineController::machineSelect = machine;
        auto button = qm::Object::create("Product" + std::to_string(id))->add<ButtonInPopupController>();
        button->IDbutton = id;
        button->indextInList = index;
        frames(1);
        ButtonInPopupController::buttonProductSelect = button;
        const bool queued = button->CreatProduct();
        button->object().destroy();
        return queued;
    }
};

// Bread uses two wheat, taken when it is queued and not when its turn comes: 5 - 2 - 2 = 1. The
// third tap is refused and must leave that last wheat alone.
TEST_F(Production, WheatBecomesBreadOverTimeAlsoInAnotherScene) {
    auto factory = setMission({{1}}, {7});
    makeHud(0);
    ASSERT_TRUE(setUpFactory());
    auto machine = place(1, 6);
    CommonObjectScript::material(1) = 5;
    ASSERT_TRUE(queue(machine, 7));
    ASSERT_TRUE(queue(machine, 7));
    EXPECT_EQ(CommonObjectScript::material(1), 1) << "two loaves take four wheat at once";
    EXPECT_FALSE(queue(machine, 7)) << "one wheat is not enough";
    EXPECT_EQ(CommonObjectScript::material(1), 1);
    EXPECT_EQ(machine->IDProductQueue.size(), 2u);

    // Leaving the factory hides the machine but must not stop it. Its object outlives the scene,
    // and only its renderers are switched off.
    load("Farm");
    ASSERT_TRUE(machine) << "a machine lives across scenes";
    for (auto& renderer : machine->object().getAllInChildren<qm::Renderer>(true))
        EXPECT_FALSE(renderer->enabled());
    // A game hour passes in one second of play here. After 4.5 seconds the first loaf is not
    // ready, after 5.5 it is, and after 10.5 the second one is too. The half seconds keep the
    // checks clear of the exact moment of change.
    play(4.5f);
    EXPECT_EQ(CommonObjectScript::product(7), 0);
    play(1.0f);
    EXPECT_EQ(CommonObjectScript::product(7), 1) << "bread takes 5 hours";
    // Finishing a product has to reach the store's record and the factory's own count as well as
    // the stock, since each is kept separately.
    EXPECT_EQ(MissionData::shopDataMission->listProducts[0]->currentLevel, 1);
    EXPECT_EQ(factory->currentNumber, 1);
    EXPECT_EQ(StorageController::memoryProduct[0], 0) << "the storage learns the product";
    play(5.0f);
    EXPECT_EQ(CommonObjectScript::product(7), 2);
    EXPECT_EQ(factory->currentNumber, 2);
    EXPECT_TRUE(machine->IDProductQueue.empty());
    load("Mission");
    frames(1);
    EXPECT_FALSE(machine) << "the mission map ends the mission's machines";
}

// Product 9 is the second in the mission's list, hence index 1. The machine is at level 1, so the
// refusal comes from the level and not from a lack of material, and nothing is taken for it.
TEST_F(Production, QueueRefusesBeyondItsRoomAndLockedProducts) {
    setMission({{1}}, {7, 9});
    makeHud(0);
    ASSERT_TRUE(setUpFactory());
    auto machine = place(1, 6, 1);
    CommonObjectScript::material(1) = 100;
    CommonObjectScript::material(3) = 100;
    EXPECT_FALSE(queue(machine, 9, 1)) << "grape pie needs level 2";
    EXPECT_EQ(CommonObjectScript::material(3), 100);
    for (int i = 0; i < MachineController::capacity(1); ++i) EXPECT_TRUE(queue(machine, 7));
    EXPECT_FALSE(queue(machine, 7)) << "a level-1 queue holds five";
    // Five loaves at two wheat each take 10 of the 100. The refused sixth must come before any
    // material is taken, or this would read 88.
    EXPECT_EQ(CommonObjectScript::material(1), 90);
    EXPECT_EQ(MachineController::capacity(4), 11);
}

// This mission allows breakdowns. The loaf has run about 3 of its 5 seconds when the machine
// breaks, and that progress has to survive both the standstill and the repair.
TEST_F(Production, ABrokenMachineStopsUntilItsRepairEnds) {
    setMission({{1}}, {7}, 6, true);
    makeHud(0);
    ASSERT_TRUE(setUpFactory());
    auto machine = place(1, 6);
    machine->rationFail = 98;  // breaks at every roll
    CommonObjectScript::material(1) = 2;
    ASSERT_TRUE(queue(machine, 7));
    play(3.0f);
    // Moving the counter up to its limit brings the next roll at once, without playing through the
    // whole interval.
    machine->countTimeCheck = MachineController::kRollSeconds;
    frames(2);
    ASSERT_TRUE(machine->isFail);
    ASSERT_FALSE(WarningTextView::queueWarning.empty());
    EXPECT_EQ(WarningTextView::queueWarning.back().type(), MachineController::kBreakWarning);
    const float stopped = machine->timeCount;
    play(10.0f);
    EXPECT_FLOAT_EQ(machine->timeCount, stopped) << "a broken machine's clock stands still";
    EXPECT_FALSE(queue(machine, 7)) << "a broken machine takes no product";
    machine->CreatRePair();
    play(4.9f);
    EXPECT_TRUE(machine->isFail);
    play(0.2f);
    EXPECT_FALSE(machine->isFail) << "the repair takes 5 hours";
    EXPECT_FALSE(machine->isRePairting);
    // With this value the rolls no longer break the machine while the loaf finishes.
    machine->rationFail = -1;
    // About 2 seconds of work are left, so 3.5 are enough to finish. They would not be enough if
    // the clock had started again from zero, so this also proves that the progress was kept.
    play(3.5f);
    EXPECT_EQ(CommonObjectScript::product(7), 1) << "the head product goes on where it stopped";
}

// The mission's flag outranks the machine's own chance: the value 98 that breaks a machine at
// every roll in the test above has no effect here.
TEST_F(Production, MachinesNeverBreakWhereTheMissionForbidsIt) {
    setMission({{1}}, {7}, 6, false);
    makeHud(0);
    ASSERT_TRUE(setUpFactory());
    auto machine = place(1, 6);
    machine->rationFail = 98;
    play(45.0f);
    EXPECT_FALSE(machine->isFail);
}

}  // namespace
}  // namespace factorytest
