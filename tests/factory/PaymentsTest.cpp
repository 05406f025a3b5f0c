// What costs or pays back: buying a machine, finishing a product for a diamond, selling a machine and
// unlocking a slot. Each charges once and refuses without money.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/ButtonInPopupController.h"
#include "factory/ButtonPayController.h"
#include "factory/ButtonViewController.h"
#include "factory/ClickBackGround.h"
#include "factory/DiamondController.h"
#include "factory/FactoryFixture.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "factory/PanelComfirmController.h"
#include "factory/PanelComfirmUnlockController.h"
#include "frame/CommonObjectScript.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/MachineInData.h"
#include "shell/VariableSystem.h"

namespace factorytest {
namespace {

using Factory = FactoryScenesController;

class Payments : public FactoryFixture {
  protected:
    // CreatMachine finds the slot through the factory's statics, not through the button, so both
    // are set here first. The button's level is 2 while the missions below give level 1, which
    // lets a test see that the bought machine takes its level from the button. Index 0 points at
    // the mission's first machine record.
    qm::Handle<ButtonInPopupController> machineButton(int type, int cost, int slot) {
        Factory::nameClick = Factory::kSlotClick;
        Factory::IDBackGroundButton = slot;
        auto button = qm::Object::create("MachineButton")->add<ButtonInPopupController>();
        button->IDbutton = type;
        button->costMachine = cost;
        button->levelMachine = 2;
        button->nameMachine = "Bakery";
        button->indextInList = 0;
        return button;
    }
};

// The row starts with no machines, so the floor is empty and what appears afterwards was bought.
// The HUD holds 250 dollars, which is too little for the first price of 300 and exactly enough for
// the second.
TEST_F(Payments, BuyingChargesThePriceOnceAndRefusesWithoutMoney) {
    auto factory = setMission({{1, 0, 1, 4}}, {7});
    makeHud(250);
    ASSERT_TRUE(setUpFactory());
    // An open ring that collapses on the factory's trigger.
    auto controller = std::make_shared<qm::AnimatorController>();
    // The trigger's spelling must match the name the factory code fires. With a corrected spelling
    // here alone, the ring would stay open.
    controller->state("Open", std::make_shared<qm::AnimationClip>(true))
        .state("Collapse", std::make_shared<qm::AnimationClip>(false))
        .anyOnTrigger("Collape", "Collapse");
    ButtonViewController::animator = qm::Object::create("Ring")->add<qm::Animator>(controller);
    frames(1);
    // The ring must be seen open first, or the later check for Collapse would not prove that the
    // refused purchase closed it.
    ASSERT_EQ(ButtonViewController::animator->state(), "Open");
    auto button = machineButton(1, 300, 6);
    EXPECT_FALSE(button->CreatMachine());
    EXPECT_EQ(CommonObjectScript::dollar, 250) << "short of 50: nothing bought";
    EXPECT_TRUE(Factory::IDCreatMachine.empty());
    frames(1);
    EXPECT_EQ(ButtonViewController::animator->state(), "Collapse")
        << "the dollar exchange opens and closes the rings";
    // The same button is used again with only the price changed, which also shows that a refusal
    // leaves it usable.
    button->costMachine = 250;
    ASSERT_TRUE(button->CreatMachine());
    EXPECT_EQ(CommonObjectScript::dollar, 0) << "exactly the price leaves nothing";
    // A purchase is recorded in three places that have to agree: the slot, the type owned and the
    // count in the mission's machine record.
    EXPECT_EQ(Factory::IDCreatMachine, (std::vector<int>{6}));
    EXPECT_EQ(Factory::ListMachineHaved, (std::vector<int>{1}));
    EXPECT_EQ(factory->machinedatas[0]->currentNumber, 1);
    frames(1);
    auto machine = qm::Object::find("Machine1")->get<MachineController>();
    EXPECT_EQ(machine->levelMachine, 2);
    EXPECT_EQ(machine->costMachine, 250);
    EXPECT_EQ(machine->sortingLayerID, 9);
}

// Both presses use the same button and slot, so the time between down and up is the only
// difference. The release after 0.2 seconds buys nothing, while the one after three frames costs
// 250 and leaves 750.
TEST_F(Payments, AHoldShowsInformationAndBuysNothingATapBuys) {
    setMission({{1, 0, 1, 4}}, {7});
    makeHud(1000);
    ASSERT_TRUE(setUpFactory());
    auto button = machineButton(1, 250, 5);
    frames(1);
    button->onPointerDown();
    play(0.2f);
    button->onPointerUp();
    EXPECT_EQ(CommonObjectScript::dollar, 1000) << "a hold of 0.2 s is not a tap";
    EXPECT_TRUE(Factory::IDCreatMachine.empty());
    button->onPointerDown();
    frames(3);
    button->onPointerUp();
    EXPECT_EQ(CommonObjectScript::dollar, 750);
    EXPECT_EQ(Factory::IDCreatMachine, (std::vector<int>{5}));
}

TEST_F(Payments, FinishNowTakesOneDiamondAndCompletesThePaidMachineEvenWithItsPopupGone) {
    setMission({{1}}, {7});
    makeHud(0);
    ASSERT_TRUE(setUpFactory());
    auto machine = place(1, 5);
    // The product goes straight into the queue, past the product button, so no material has to be
    // set up.
    machine->enqueue(Factory::product(7), 0);
    frames(1);
    // The pay button acts on the machine held in this static, so it is chosen before the button is
    // made.
    MachineController::machineSelect = machine;
    auto payHolder = qm::Object::create("ButtonPay");
    auto pay = payHolder->add<ButtonPayController>();
    frames(1);
    // A falling diamond stands in for the template's: it lands when its animation says so.
    qm::Templates::add(ButtonPayController::kDiamondTemplate,
                       [](qm::Object& root) { root.add<DiamondController>(); });
    expectError("no font reader");
    VariableSystem::diamond = 3;
    // The diamond is taken at the tap, but the product is only finished when the falling diamond
    // lands. The button has to remember that a payment is under way, or a quick second tap would
    // take another one.
    EXPECT_TRUE(pay->pay());
    EXPECT_FALSE(pay->pay()) << "a second tap while the diamond falls takes nothing";
    EXPECT_EQ(VariableSystem::diamond, 2);
    payHolder->destroy();  // the popup closes before the diamond lands
    frames(1);
    auto diamond = qm::Object::find("Diamond")->get<DiamondController>();
    ASSERT_TRUE(diamond);
    EXPECT_EQ(CommonObjectScript::product(7), 0);
    // This is the controller's own landing step, called here in place of the animation. The pay
    // button is already gone, so finishing the product must not go through it.
    diamond->Destroy();
    frames(2);
    EXPECT_EQ(CommonObjectScript::product(7), 1);
    EXPECT_TRUE(machine->IDProductQueue.empty());

    VariableSystem::diamond = 0;
    machine->enqueue(Factory::product(7), 0);
    // The first button was destroyed above, so a new one is needed. The machine is still selected
    // and has a product waiting, which leaves the empty diamond count as the reason for the
    // refusal.
    auto again = qm::Object::create("ButtonPay")->add<ButtonPayController>();
    frames(1);
    EXPECT_FALSE(again->pay()) << "no diamond, no finish";
}

// The machine is placed at a cost of 999, and 30 percent of that is 299.7. The refund drops the
// fraction, so 299 is paid. The direct calls at the end follow the same rule: 150 gives 45, and
// 187 gives 56.1 and so 56.
TEST_F(Payments, SellingPaysBackThirtyPercentOncePerOpening) {
    setMission({{1, 0, 1, 4}}, {7}, 6, false, 5);
    makeHud(0);
    ASSERT_TRUE(setUpFactory());
    auto machine = place(1, 4, 1, 999);
    // Two machines of type 1 are listed by hand, so that the sale can be seen to remove one entry
    // and not all entries of that type.
    Factory::ListMachineHaved = {1, 1};
    MachineController::machineSelect = machine;
    auto panel = qm::Object::create("PanelComfirm");
    // The controller is added while the panel is inactive, so that switching it on below counts as
    // a single opening. The right to sell once belongs to that opening.
    panel->setActive(false);
    auto sell = panel->add<PanelComfirmController>();
    panel->setActive(true);
    frames(1);
    EXPECT_TRUE(CommonObjectScript::isViewPoppup);
    EXPECT_TRUE(sell->OKButton_Click());
    EXPECT_FALSE(sell->OKButton_Click()) << "a second OK of the same opening does nothing";
    frames(1);
    EXPECT_EQ(CommonObjectScript::dollar, 299);
    EXPECT_FALSE(machine);
    EXPECT_TRUE(Factory::IDCreatMachine.empty());
    EXPECT_EQ(Factory::ListMachineHaved, (std::vector<int>{1}));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    EXPECT_EQ(PanelComfirmController::refundOf(150), 45);
    EXPECT_EQ(PanelComfirmController::refundOf(187), 56);
}

// The mission opens two slots. The first opening is confirmed without a diamond and the second
// with two, so one dialog is seen both refusing and paying.
TEST_F(Payments, UnlockingTakesOneDiamondOnceAndNothingWithoutOne) {
    auto factory = setMission({{1}}, {7}, 2, false, 8);
    makeHud(0);
    ASSERT_TRUE(setUpFactory());
    auto slot = qm::Object::create("2")->add<ClickBackGround>();
    slot->buttonBGID = 2;
    auto panel = qm::Object::create("PanelComfirmUnlock");
    panel->setActive(false);
    auto unlock = panel->add<PanelComfirmUnlockController>();
    frames(1);

    VariableSystem::diamond = 0;
    // The slot to unlock is set once and serves both openings, so a refused attempt must not clear
    // it.
    unlock->tempClick = slot;
    panel->setActive(true);
    frames(1);
    EXPECT_FALSE(unlock->OKButton_Click());
    EXPECT_FALSE(slot->isUnLock);
    EXPECT_FALSE(panel->activeSelf()) << "the dialog still closes";
    EXPECT_TRUE(Factory::listUnlockByPlayer.empty());

    VariableSystem::diamond = 2;
    panel->setActive(true);
    frames(1);
    EXPECT_TRUE(unlock->OKButton_Click());
    EXPECT_FALSE(unlock->OKButton_Click());
    EXPECT_EQ(VariableSystem::diamond, 1);
    EXPECT_TRUE(slot->isUnLock);
    // The slot with buttonBGID 2 is recorded as 4, so this list does not hold plain slot ids. The
    // count below it goes from the mission's two open slots to three.
    EXPECT_EQ(Factory::listUnlockByPlayer, (std::vector<int>{4}));
    EXPECT_EQ(factory->positionUnlock->currentNumber, 3);
}

}  // namespace
}  // namespace factorytest
