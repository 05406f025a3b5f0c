// The factory's tutorial steps: only the action the step asks for is taken, and it moves the step on.

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryFixture.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "shell/VariableSystem.h"

namespace factorytest {
namespace {

using Factory = FactoryScenesController;

class Tutorial : public FactoryFixture {
  protected:
    // A reference to the shared static counter, so writing step changes the value the factory code
    // reads, and a step moved on by that code shows up here.
    int& step = CreatAndControlPanelHelp::countClickHelpPanel;
    // The counter is static and would carry over from one test to the next, so it goes back to 0
    // after the base set-up.
    void SetUp() override {
        FactoryFixture::SetUp();
        step = 0;
    }
};

// The money and the slot are right from the beginning, so only the step can hold the purchase
// back. Step 7 is among the wrong ones because the purchase itself leads there: a further tap must
// not buy a second machine.
TEST_F(Tutorial, TheFirstMissionBuysOnlyAtItsStep) {
    setMission({{1, 0, 1, 4}}, {7}, 6, false, 1);
    makeHud(1000);
    CommonObjectScript::isGuide = true;
    // The level is marked as not yet guided before the set-up runs.
    VariableSystem::guidedLevels.assign(50, false);
    ASSERT_TRUE(setUpFactory());
    ASSERT_TRUE(Factory::isHelp);
    Factory::nameClick = Factory::kSlotClick;
    Factory::IDBackGroundButton = 5;
    auto button = qm::Object::create("Button")->add<ButtonInPopupController>();
    button->IDbutton = 1;
    button->costMachine = 250;
    frames(1);
    for (const int wrong : {4, 5, 7}) {
        step = wrong;
        button->onPointerDown();
        button->onPointerUp();
        EXPECT_EQ(CommonObjectScript::dollar, 1000) << "step " << wrong;
    }
    step = 6;
    // Down and up follow each other with no frame between, so this counts as a tap and not as a
    // hold.
    button->onPointerDown();
    button->onPointerUp();
    EXPECT_EQ(CommonObjectScript::dollar, 750);
    EXPECT_EQ(step, 7);
}

TEST_F(Tutorial, TheRepairTutorialEndsWithTheTapOnTheBrokenMachine) {
    setMission({{2, 1}}, {12}, 6, false, MachineController::kRepairMission);
    makeHud(0);
    CommonObjectScript::isGuide = true;
    VariableSystem::guidedLevels.assign(50, false);
    ASSERT_TRUE(setUpFactory());
    frames(1);
    auto machine = qm::Object::find("Machine2")->get<MachineController>();
    ASSERT_TRUE(machine->isFail) << "the mission gives it broken";
    // The machine ignores the tap until the tutorial reaches step 1, even though it is broken and
    // could be repaired.
    step = 0;
    machine->onPointerUp();
    EXPECT_FALSE(machine->isRePairting) << "not at step 0";
    step = 1;
    machine->onPointerUp();
    EXPECT_TRUE(machine->isRePairting);
    EXPECT_FALSE(Factory::isHelp);
    EXPECT_FALSE(CommonObjectScript::isGuide);
    // Missions count from 1 and the vector from 0, hence the minus 1. The tap that starts the
    // repair also ends the guide and marks the level as done, without waiting for the repair to
    // finish.
    EXPECT_TRUE(VariableSystem::guidedLevels[MachineController::kRepairMission - 1]);
    play(5.2f);
    EXPECT_FALSE(machine->isFail);
}

}  // namespace
}  // namespace factorytest
