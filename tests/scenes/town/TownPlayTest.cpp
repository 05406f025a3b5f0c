/*
 * Plays the town scene as a player would, by tapping object paths and letting game seconds pass,
 * then checks the popups on screen and the game state behind them. enterTown opens the buildings
 * whose numbers it is given: in these tests 1 goes with the supermarket, 2 with advertising, 3
 * with market research, 4 with the wheel and 5 with technology. A paid job runs as a
 * TimerController object, marks its building busy and ends in a result popup, which waits in a
 * queue if it cannot show yet. Dollars, diamonds, stock and busy flags are statics, so some tests
 * set or clear them by hand.
 */
#include "scenes/town/TownFixture.h"

#include "engine/Random.h"
#include "frame/PanelChangeDolarController.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"
#include "missions/data/MachineInData.h"
#include "town/ItemWheelController.h"
#include "town/MaketResearchResultController.h"
#include "town/MultimediaResultController.h"
#include "town/NavigatorController.h"
#include "town/TechnogyController.h"
#include "town/TechnogyResultController.h"
#include "town/TimerController.h"
#include "town/TownResultPopup.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

class TownPlay : public TownFixture {
  protected:
    void TearDown() override {
        // The callback is static, while the advertising test gives it a lambda that refers to a
        // local vector. It is emptied before the base teardown so that nothing can call into a
        // vector that is gone.
        MultimediaResultController::getBonueResearch = {};
        TownFixture::TearDown();
    }
    // A popup that does not exist and one hidden through a parent both read as not shown.
    static bool shown(const char* popup) {
        auto found = TownFixture::popup(popup);
        return found && found->activeInHierarchy();
    }
    // Looks at scene roots, where result popups live. A result that exists but still waits its
    // turn is not counted, so one on screen and one queued give 1.
    static int resultsShown() {
        int count = 0;
        for (auto root : Object::roots())
            if (auto result = root->get<TownResultPopup>(); result && result->shown()) ++count;
        return count;
    }
};

TEST_F(TownPlay, LockedBuildingsTellTheMissionThatOpensThem) {
    enterTown({1, 3});
    tap("BGTowns/Towns/Lottery");
    auto note = Object::find("BGTowns/Towns/Lottery/PanelNote");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->child("Label")->get<Label>()->text(), TownScenesController::text("Unlock") + "7");
    // The wheel stands by the left edge: its note keeps clear of the scene buttons there (70 px wide at
    // x -585, the note 260 px wide; px of the UI Root).
    constexpr float kPxPerUnit = 360.0f;
    // The note's left edge is its centre less 130 px and the buttons end at -585 + 35 = -550 px,
    // so the centre must lie right of -420 px, about -1.17 units.
    EXPECT_GT(note->position().x * kPxPerUnit - 130.0f, -585.0f + 35.0f);
    tap("BGTowns/Towns/Technology");
    EXPECT_TRUE(Object::find("BGTowns/Towns/Lottery/PanelNote")) << "a second note waits for the first";
    EXPECT_FALSE(shown("PopupLottery"));
    // After this wait the note no longer matters: the open supermarket answers the tap with its
    // popup.
    seconds(2.5f);
    tap("BGTowns/Towns/SuperMarket");
    seconds(0.5f);
    EXPECT_TRUE(shown("PopupSupermarket"));
}

TEST_F(TownPlay, TheSupermarketSellsIntoTheStockOrAsksForTheShortfall) {
    enterTown({1}, 5000);
    tap("BGTowns/Towns/SuperMarket");
    seconds(0.5f);
    // The price is measured as the drop in dollars, so the test does not depend on the amount in
    // the price table.
    const int before = CommonObjectScript::dollar;
    tap("PopupTown/PopupSupermarket/Body/Item0");
    // Product ids start at 7, the first entry of the stock, and Item0 sells that one.
    EXPECT_EQ(CommonObjectScript::product(7), 1);
    auto flying = popup("PopupSupermarket/product");
    ASSERT_TRUE(flying) << "the bought unit flies to the storage button";
    // Copied while the unit is still in flight; the object is gone by the time the position is
    // checked.
    const glm::vec3 start = flying->localPosition();
    seconds(0.9f);
    EXPECT_FALSE(flying) << "and lands there";
    EXPECT_GT(start.x, -570.0f);
    const int price = before - CommonObjectScript::dollar;
    EXPECT_GT(price, 0);
    // Leaves the balance one dollar short of the price. With a price of 20 and 4980 dollars left,
    // it adds 20 - 1 - 4980 = -4961, which leaves 19.
    hud().AddDollar(price - 1 - CommonObjectScript::dollar);
    tap("PopupTown/PopupSupermarket/Body/Item0");
    EXPECT_EQ(CommonObjectScript::product(7), 1);
    EXPECT_EQ(CommonObjectScript::dollar, price - 1);
    // The refused purchase changes neither stock nor dollars; the exchange panel is told the
    // shortfall instead, price - (price - 1) = 1.
    EXPECT_EQ(hud().panelChangeDolar->coinNeed, 1);
    // The stock is static and would otherwise carry the bought unit into whatever runs next.
    CommonObjectScript::arrayProducts = {};
}

TEST_F(TownPlay, AdvertisingRunsOnElsewhereAndBringsCustomersOnce) {
    std::vector<int> bonuses;
    MultimediaResultController::getBonueResearch = [&](int percent) { bonuses.push_back(percent); };
    enterTown({2});
    tap("BGTowns/Towns/Multimedia");
    seconds(0.5f);
    tap("PopupTown/PopupMultimedia/Body/Apply");
    tap("PopupTown/PopupMultimedia/Body/Apply");
    // enterTown was given no amount here, so this also relies on its default of 5000 dollars.
    EXPECT_EQ(CommonObjectScript::dollar, 5000 - 200) << "paid once";
    seconds(1.5f);
    EXPECT_FALSE(shown("PopupMultimedia"));
    tap("BGTowns/Towns/Multimedia");
    EXPECT_FALSE(shown("PopupMultimedia")) << "busy while the campaign runs";
    // The job has to live through the scene change, since the rest of its time passes in the farm.
    goTo("Farm");
    seconds(25.0f);
    ASSERT_EQ(bonuses.size(), 1u) << "the campaign ended in the farm";
    EXPECT_FALSE(CommonObjectScript::isViewPoppup) << "a waiting result holds nothing in the farm";
    // The result queued in the farm appears once the town is back.
    goTo("Town");
    seconds(0.5f);
    EXPECT_EQ(resultsShown(), 1);
    tap(std::string("Body/Ok"));
    seconds(0.6f);
    EXPECT_EQ(resultsShown(), 0);
    EXPECT_FALSE(TownScenesController::townsBusy[TownScenesController::kMultimedia]);
    // The bonus came when the campaign ended; showing and closing the result must not hand it out
    // again.
    EXPECT_EQ(bonuses.size(), 1u);
}

TEST_F(TownPlay, OneDiamondFinishesAJobOnceAndResultsShowOneAtATime) {
    using namespace Assets::Scripts;
    enterTown({2, 5});
    // A farm with a single field kind whose ceiling is 4 leaves the technology job room to raise
    // the level.
    auto farm = std::make_shared<Farm::FarmDataMission>();
    auto field = std::make_shared<Farm::FieldFarm>(1);
    field->maxLevel = 4;
    farm->fieldFarms.push_back(field);
    MissionData::farmDataMission = farm;
    // Set by hand because the job below is created directly instead of through the popup that
    // would mark the building busy.
    TownScenesController::townsBusy[TownScenesController::kTechnogy] = true;
    // The second argument is the job's length in seconds: 48 for the upgrade, 30 for the campaign.
    auto upgrade = TimerController::Create(TimerController::kTechnogy, 48, 1, 1);
    auto campaign = TimerController::Create(TimerController::kMultimedia, 30, 10, 20);
    upgrade->object().setPosition({0.99f, 0.41f, 0.0f});
    campaign->object().setPosition({-0.48f, 0.05f, 0.0f});
    frames(2);
    const int diamonds = VariableSystem::diamond;
    tap(upgrade->object().path() + "/Badge/SpeedUp");
    // The second tap falls on a job already being finished and must not cost another diamond.
    tap(upgrade->object().path() + "/Badge/SpeedUp");
    EXPECT_EQ(VariableSystem::diamond, diamonds - 1);
    seconds(1.3f);
    // The handle turns false once the timer object is destroyed.
    EXPECT_FALSE(upgrade) << "ended 1.1 s after the diamond";
    EXPECT_EQ(field->currentLevel, 2);
    EXPECT_EQ(resultsShown(), 1);
    // Moves the clock past the campaign's 30 s, so it ends by itself while the first result is
    // still open.
    campaign->timeCount = 100.0f;
    seconds(0.5f);
    EXPECT_EQ(resultsShown(), 1) << "the second waits";
    back();
    seconds(0.6f);
    // The building stays busy until its result is closed, not just until the job ends.
    EXPECT_FALSE(TownScenesController::townsBusy[TownScenesController::kTechnogy]);
    // The next result needs this extra moment after the first has gone; the two are not on screen
    // together.
    seconds(0.2f);
    EXPECT_EQ(resultsShown(), 1) << "then the second shows";
    back();
    seconds(0.6f);
    EXPECT_EQ(resultsShown(), 0);
    // The flag that a popup is open must be released after the last result, or it would go on
    // blocking the scene.
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

TEST_F(TownPlay, TechnologyPaysAndRaisesTheLevelWhenItsJobEnds) {
    enterTown({5}, 5000);
    // Both records are shared with the mission, so the levels raised by the jobs can be read
    // through these pointers later.
    auto field = MissionData::farmDataMission->fieldFarms[0];
    auto machine = MissionData::factoryDataMission->machinedatas[0];
    tap("BGTowns/Towns/Technology");
    seconds(0.5f);
    ASSERT_TRUE(shown("PopupTechnogy"));
    EXPECT_TRUE(Object::find("PopupTown/PopupTechnogy/Body/Icon1")) << "the field kind, then machine type 2";
    EXPECT_FALSE(Object::find("PopupTown/PopupTechnogy/Body/Icon2"));
    // No icon has been tapped yet, so this upgrades the first one, the field kind. The second tap
    // must not pay again.
    tap("PopupTown/PopupTechnogy/Body/PanelInfor/Upgrade");
    tap("PopupTown/PopupTechnogy/Body/PanelInfor/Upgrade");
    EXPECT_EQ(CommonObjectScript::dollar, 5000 - 3 * 150) << "three fields at the row's price, once";
    seconds(1.5f);
    EXPECT_FALSE(shown("PopupTechnogy"));
    tap("BGTowns/Towns/Technology");
    EXPECT_FALSE(shown("PopupTechnogy")) << "busy while it works";
    // Together with the 1.5 s above this makes 49.5 s, enough for the 48 s job and the same wait
    // as for the machine below.
    seconds(48.0f);
    EXPECT_EQ(field->currentLevel, 2);
    EXPECT_EQ(resultsShown(), 1);
    back();
    seconds(0.6f);
    tap("BGTowns/Towns/Technology");
    seconds(0.5f);
    tap("PopupTown/PopupTechnogy/Body/Icon1");
    // Read again after the field upgrade so that the next check sees the machines' price alone, 2
    // * 450 = 900.
    const int dollars = CommonObjectScript::dollar;
    tap("PopupTown/PopupTechnogy/Body/PanelInfor/Upgrade");
    EXPECT_EQ(CommonObjectScript::dollar, dollars - 2 * 450) << "two machines of type 2 at level 1";
    seconds(49.5f);
    EXPECT_EQ(machine->currentLevel, 2);
}

// At the highest level the mission allows, the popup says why there is no upgrade and what the object does;
// below the top level, that later missions go higher.
TEST_F(TownPlay, TechnologyAtTheMissionsCeilingSaysWhyInPlaceOfTheUpgrade) {
    enterTown({5}, 5000);
    auto field = MissionData::farmDataMission->fieldFarms[0];
    auto machine = MissionData::factoryDataMission->machinedatas[0];
    // The field's ceiling is lowered to its present level, while the machine is put at the top
    // level of all. Both block the upgrade, but only the field can go higher in a later mission.
    field->maxLevel = field->currentLevel;
    machine->currentLevel = machine->maxLevel = TechnogyController::kLevels;
    tap("BGTowns/Towns/Technology");
    seconds(0.5f);
    ASSERT_TRUE(shown("PopupTechnogy"));
    const std::string body = "PopupTown/PopupTechnogy/Body/";
    // One icon and what its panel must show; later tells whether the line about later missions is
    // present.
    struct Case {
        const char* icon;
        const char* heading;
        const char* about;
        bool later;
    };
    for (const Case& c : {Case{"Icon0", "NoUpgradeHere", "FieldsAbout", true},
                          Case{"Icon1", "MaxLevel", "BarbecueAbout", false}}) {
        SCOPED_TRACE(c.icon);
        tap(body + c.icon);
        // The panel with the upgrade button has to be absent, not merely covered by the other one.
        EXPECT_FALSE(Object::find(body + "PanelInfor"));
        EXPECT_EQ(Object::find(body + "PanelMax/MaxLevel")->get<Label>()->text(),
                  TownScenesController::text(c.heading));
        EXPECT_EQ(Object::find(body + "PanelMax/About")->get<Label>()->text(),
                  TownScenesController::text(c.about));
        EXPECT_EQ(static_cast<bool>(Object::find(body + "PanelMax/Later")), c.later);
    }
}

TEST_F(TownPlay, AStandingMachineThatTheMissionDoesNotListGetsNoTechnologyIcon) {
    enterTown({5}, 5000);
    // Types 1 and 2 stand in the factory, but the mission lists type 2 alone. Icon1 must therefore
    // mean type 2, although that type is second in this list.
    FactoryScenesController::ListMachineHaved = {1, 2};
    auto machine = MissionData::factoryDataMission->machinedatas[0];
    tap("BGTowns/Towns/Technology");
    seconds(0.5f);
    ASSERT_TRUE(shown("PopupTechnogy"));
    EXPECT_FALSE(Object::find("PopupTown/PopupTechnogy/Body/Icon2")) << "the field kind and machine type 2";
    tap("PopupTown/PopupTechnogy/Body/Icon1");
    tap("PopupTown/PopupTechnogy/Body/PanelInfor/Upgrade");
    seconds(49.5f);
    EXPECT_EQ(machine->currentLevel, 2) << "the icon after the unlisted machine raises the listed one";
}

TEST_F(TownPlay, ASpecialistEstimatesTheRequestsAndTheResultIsKept) {
    enterTown({3}, 5000);
    // A mix of cases for the estimate: ordinary, too small to survive rounding, negative, zero and
    // large.
    const int requests[] = {10, 2, -1, 0, 40};
    for (std::size_t at = 0; at < 5; ++at)
        MissionData::shopDataMission->listProducts[at]->numberRequest = requests[at];
    tap("BGTowns/Towns/MaketResearch");
    seconds(0.5f);
    ASSERT_TRUE(shown("PopupMaketResearch"));
    tap("PopupTown/PopupMaketResearch/Body/Apply");
    EXPECT_EQ(CommonObjectScript::dollar, 5000 - 300);
    seconds(0.5f);
    ASSERT_EQ(resultsShown(), 1) << "a specialist answers at once";
    MaketResearchResultController* result = nullptr;
    // The result is searched for among the roots by its component. The raw pointer holds just
    // while the popup lives, so it is not used after back() below.
    for (auto root : Object::roots())
        if (auto found = root->get<MaketResearchResultController>()) result = &*found;
    ASSERT_TRUE(result);
    EXPECT_GE(result->precision, 20);
    EXPECT_LT(result->precision, 40);
    // The request of -1 must not turn into a negative percentage.
    for (const auto& row : result->listProductInfor) EXPECT_GE(row.percentProduct, 0) << row.iDProduct;
    // Counts the estimates above zero in whole numbers. With a precision of 20 to 39, 40 requests
    // give 8 to 15 and 10 give 2 or 3, but 2 requests give 39 * 2 / 100 = 0, so the count is 2.
    EXPECT_EQ(result->count, result->precision * 40 / 100 > 0 ? 1 + (result->precision * 10 / 100 > 0) : 0);
    back();
    seconds(0.6f);
    EXPECT_EQ(resultsShown(), 0);
    // Closing the popup keeps the result with the HUD, whose button then appears.
    EXPECT_TRUE(hud().maketResearchResult);
    EXPECT_TRUE(hud().object().child("Btn_Result")->activeSelf());
    tap("BGTowns/Towns/MaketResearch");
    seconds(0.5f);
    // With a result already kept, Apply opens a question first and takes no money yet.
    tap("PopupTown/PopupMaketResearch/Body/Apply");
    EXPECT_TRUE(Object::find("PopupTown/PopupMaketResearch/Body/PanelComfirmApply"))
        << "asks before replacing";
    tap("PopupTown/PopupMaketResearch/Body/PanelComfirmApply/Cancel");
    seconds(0.5f);
    EXPECT_EQ(CommonObjectScript::dollar, 5000 - 300) << "cancel pays nothing";
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

TEST_F(TownPlay, JobsAndWaitingResultsEndWithTheMission) {
    enterTown({2});
    // One campaign still has 30 s to run and the other has a length of 0, so it ends at once. The
    // mission's end is thus checked against a running job and a waiting result.
    TimerController::Create(TimerController::kMultimedia, 30, 10, 20);
    TimerController::Create(TimerController::kMultimedia, 0, 10, 20);
    goTo("Farm");
    frames(3);
    EXPECT_EQ(TownScenesController::queuePopup.size(), 1u);
    goTo("Mission");
    frames(3);
    // A job's object bears the name of its kind, so this search would find the 30 s campaign if it
    // were still alive.
    EXPECT_FALSE(Object::find(TimerController::kMultimedia));
    // Asks for the component rather than shown(), so a result that is still hidden would be caught
    // too.
    for (auto root : Object::roots()) EXPECT_FALSE(root->get<TownResultPopup>()) << root->path();
}

TEST_F(TownPlay, TheWheelPaysThePrizeUnderItsPointerOnce) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // All seeds run inside one test, without a new SetUp between them, so the town, spin count
        // and diamonds are put back here.
        TownScenesController::reset();
        LotteryController::countSpin = 1;
        VariableSystem::diamond = 20;
        Random::seed(seed);
        enterTown({4});
        tap("BGTowns/Towns/Lottery");
        seconds(0.5f);
        const int diamonds = VariableSystem::diamond;
        const int dollars = CommonObjectScript::dollar;
        // A copy, since the live stock changes when a product is won.
        const auto stock = CommonObjectScript::arrayProducts;
        tap("PopupTown/PopupLottery/Body/Spin");
        EXPECT_EQ(VariableSystem::diamond, diamonds - 1);
        EXPECT_EQ(LotteryController::countSpin, 2);
        EXPECT_TRUE(LotteryController::isSpinning);
        back();
        EXPECT_TRUE(shown("PopupLottery")) << "no closing while it turns";
        // Long enough for the wheel to come to rest; before that the slot under the pointer means
        // nothing.
        seconds(5.2f);
        auto wheel = Object::find("PopupTown/PopupLottery/Body/Stand/Wheel");
        auto pointer = Object::find("PopupTown/PopupLottery/Body/Stand/Navigator");
        // Reads the prize from where the wheel really stopped, independently of what the
        // controller says it awarded.
        const int under =
            NavigatorController::slotUnder(*wheel, *pointer)->get<ItemWheelController>()->iDItem;
        auto lottery = Object::find("PopupTown/PopupLottery")->get<LotteryController>();
        EXPECT_EQ(lottery->iDItemAward, under);
        if (under != LotteryController::kNothing && under != LotteryController::kSpinAgain) {
            tap("PopupTown/PopupLottery/Body/Award");
            // A second tap on the award must not pay twice.
            tap("PopupTown/PopupLottery/Body/Award");
            seconds(0.8f);
            const int amount = lottery->countAward;
            // Ids from 7 up to the first fixed prize are products, with id 7 at index 0 of the
            // stock. The others pay diamonds or dollars: with 20 diamonds before the spin, a prize
            // of 3 gives 20 - 1 + 3 = 22.
            if (under < LotteryController::kFirstFixedPrize)
                EXPECT_EQ(CommonObjectScript::product(under),
                          stock[static_cast<std::size_t>(under - 7)] + amount);
            else if (LotteryController::paysDiamonds(under))
                EXPECT_EQ(VariableSystem::diamond, diamonds - 1 + amount);
            else
                EXPECT_EQ(CommonObjectScript::dollar, dollars + amount);
        }
        // Must hold as well for the two stops without an award, which skip the block above.
        EXPECT_FALSE(LotteryController::isSpinning);
        tap("PopupTown/PopupLottery/Body/Close");
        seconds(0.5f);
        EXPECT_FALSE(shown("PopupLottery"));
        CommonObjectScript::arrayProducts = {};
    }
}

TEST_F(TownPlay, TheWheelsSpinEndsWithTheMission) {
    enterTown({4});
    tap("BGTowns/Towns/Lottery");
    seconds(0.5f);
    tap("PopupTown/PopupLottery/Body/Spin");
    EXPECT_TRUE(LotteryController::isSpinning);
    // Set by hand to stand for the end of the mission while the wheel is still turning.
    CommonObjectScript::isViewComplete = true;
    frames(2);
    EXPECT_FALSE(LotteryController::isSpinning);
    // The flag is static, so it is put back; the popup has to close all the same.
    CommonObjectScript::isViewComplete = false;
    seconds(0.6f);
    EXPECT_FALSE(shown("PopupLottery"));
}

// A store without products leaves the wheel's product slots empty: a stop on one pays nothing and ends the
// spin, so the popup can be closed again.
TEST_F(TownPlay, AStopOnAnEmptyProductSlotEndsTheSpin) {
    // Enough to pay for up to twelve spins, since the loop asserts that each one starts.
    VariableSystem::diamond = 100;
    Random::seed(7);
    enterTown({4});
    // Emptied after the mission is loaded but before the popup opens and fills its slots.
    MissionData::shopDataMission->listProducts.clear();
    tap("BGTowns/Towns/Lottery");
    seconds(0.5f);
    const auto stock = CommonObjectScript::arrayProducts;
    int emptyStops = 0;
    // Stops after two empty slots, or after twelve spins if they do not come up.
    for (int spin = 0; spin < 12 && emptyStops < 2; ++spin) {
        SCOPED_TRACE(spin);
        tap("PopupTown/PopupLottery/Body/Spin");
        ASSERT_TRUE(LotteryController::isSpinning);
        seconds(5.2f);
        auto wheel = Object::find("PopupTown/PopupLottery/Body/Stand/Wheel");
        auto pointer = Object::find("PopupTown/PopupLottery/Body/Stand/Navigator");
        ASSERT_TRUE(wheel && pointer);
        // Looked up before any tap, because collecting the prize would change the answer.
        const bool prizeShown = static_cast<bool>(Object::find("PopupTown/PopupLottery/Body/Award"));
        const int under =
            NavigatorController::slotUnder(*wheel, *pointer)->get<ItemWheelController>()->iDItem;
        // An item id of 0 marks a slot without a product.
        if (under == 0) {
            ++emptyStops;
            EXPECT_FALSE(LotteryController::isSpinning);
            EXPECT_FALSE(prizeShown) << "no prize to show";
        } else if (prizeShown) {
            // The prize has to be collected to end this spin, or the next one could not start.
            tap("PopupTown/PopupLottery/Body/Award");
            seconds(0.8f);
        }
        ASSERT_FALSE(LotteryController::isSpinning);
    }
    // Without a single empty stop the checks above would have passed without testing anything.
    EXPECT_GT(emptyStops, 0);
    tap("PopupTown/PopupLottery/Body/Close");
    seconds(0.5f);
    EXPECT_FALSE(shown("PopupLottery"));
    // With no products on the wheel the prizes are dollars or diamonds, so the stock must be
    // untouched.
    EXPECT_EQ(CommonObjectScript::arrayProducts, stock);
    CommonObjectScript::arrayProducts = {};
}

}  // namespace
}  // namespace qm::test
