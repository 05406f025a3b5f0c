/*
 * Runs the store simulation frame by frame and checks arrivals, sales, patience, staff problems,
 * weather gifts and training. A typical test sets a mission, starts the store, places customers
 * straight into the queues and plays for a little longer than the step under test takes. Results
 * are read from the store, the mission records and the static money and stock counters. One second
 * of play is one hour of the mission. Tests that go through several cases destroy the store and
 * run a frame before the next one.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "frame/WarningTextView.h"
#include "missions/DialogShop.h"
#include "missions/MissionPowerUp.h"
#include "missions/data/ProductData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StaffData.h"
#include "missions/data/TownDataMission.h"
#include "store/CustomerScript.h"
#include "store/ShopCenterScript.h"
#include "store/StoreFixture.h"

namespace storetest {
namespace {

constexpr int kBread = 7;
constexpr int kCake = 8;
constexpr int kStaffWarning = 3;

bool warned(int type) {
    for (const auto& warning : WarningTextView::queueWarning)
        if (warning.type() == type) return true;
    return false;
}

// Puts a waiting customer who wants `product` (an id) at the head of `row`.
void queue(ShopCenterScript& store, int row, int product) {
    // Overwrites whoever stands at the head and leaves the places behind untouched. Products are
    // kept as indexes from kFirstProduct, so bread, id 7, becomes 0.
    Customer customer(0);
    customer.indexProduct = product - ShopCenterScript::kFirstProduct;
    customer.indexRow = row;
    store.cusDatas[row][0] = customer;
}

using StoreSimulation = StoreFixture;

TEST_F(StoreSimulation, ArrivalsFollowTheFourBandsOverManySeededMissions) {
    // The mission's time share is driven here smoothly, as the day clock makes it; the four bands bring
    // 15, 20, 30 and 35 percent of the allowance.
    constexpr std::array<float, 4> kShares{0.15f, 0.20f, 0.30f, 0.35f};
    // The edges are shares of time left, not time gone: the first band runs from 1.0 down to 0.8.
    // With 100 customers the bands should bring 15, 20, 30 and 35.
    constexpr std::array<float, 5> kEdges{1.0f, 0.8f, 0.6f, 0.4f, 0.05f};
    for (int seed = 1; seed <= 12; ++seed) {
        qm::Random::seed(static_cast<std::uint64_t>(seed));
        const int days = qm::Random::range(4, 16);
        const int customers = qm::Random::range(40, 200);
        setMission({{kBread, 500}}, {{1}, {2}, {3}}, days, customers);
        auto store = startStore();
        ASSERT_TRUE(store);
        const float total = static_cast<float>(days) * CommonObjectScript::kHoursADay;
        float elapsed = 0.0f;
        std::array<int, 4> counted{};
        for (int band = 0; band < 4; ++band) {
            const int before = store->arrivals;
            // The clock is set before each frame, so the store sees the time left as it stands at
            // that frame. Elapsed seconds are compared with a total in hours because the two pass
            // at the same rate.
            while ((total - elapsed) / total > kEdges[band + 1]) {
                CommonObjectScript::maxTimeOfMission = (total - elapsed) / CommonObjectScript::kHoursADay;
                frames(1);
                elapsed += qm::Time::kStep;
            }
            counted[band] = store->arrivals - before;
        }
        // Two customers of slack absorb the rounding where one band passes into the next.
        for (int band = 0; band < 4; ++band)
            EXPECT_NEAR(counted[band], kShares[band] * static_cast<float>(customers), 2.0f)
                << "seed " << seed << ", band " << band << ", " << days << " days, " << customers
                << " customers";
        const int atEnd = store->arrivals;
        // Stops just short of the end, so the time left never reaches zero.
        while (elapsed < 0.99f * total) {
            CommonObjectScript::maxTimeOfMission = (total - elapsed) / CommonObjectScript::kHoursADay;
            frames(1);
            elapsed += qm::Time::kStep;
        }
        EXPECT_EQ(store->arrivals, atEnd) << "no arrivals in the last twentieth";
        // The old store must be gone before the next seed, or two would run on the same static
        // clock.
        store->object().destroy();
        frames(1);
    }
}

TEST_F(StoreSimulation, WithoutStaffEveryArrivalIsOwedAndComesAfterAHire) {
    setMission({{kBread, 50}}, {{1, false}}, 10, 100);
    auto store = startStore();
    play(30.0f);
    const int owed = ShopCenterScript::bonusCustomer;
    EXPECT_GE(owed, 2);
    for (const auto& row : store->cusDatas)
        for (const Customer& place : row) EXPECT_TRUE(place.isEmpty());
    store->AddStaff(1, 10, 10, 10, 0, 1);
    // Owed customers are spread over the time left: with 10 on the clock and 4 owed, the first is
    // due within 10 / 5 = 2 seconds, and the 0.1 covers the frame it lands on.
    play(CommonObjectScript::maxTimeOfMission / static_cast<float>(owed + 1) + 0.1f);
    EXPECT_FALSE(store->cusDatas[0][0].isEmpty()) << "an owed customer came once a counter opened";
}

TEST_F(StoreSimulation, AMissionWithoutProductsBringsNoCustomerAndSaysSoOnce) {
    setMission({}, {{1}}, 10, 100);
    expectError("lists no product");
    auto store = startStore();
    play(40.0f);
    EXPECT_TRUE(store->cusDatas[0][0].isEmpty());
}

TEST_F(StoreSimulation, MoreThanThreeHiredKeepTheFirstThreeAndSaySoOnce) {
    // The kinds are out of numeric order on purpose: the first three rows win, not the lowest
    // kinds.
    setMission({{kBread, 5}}, {{4}, {2}, {1}, {3}});
    expectError("more than 3 staff");
    auto store = startStore();
    EXPECT_EQ(store->numberOfStaff, 3);
    EXPECT_EQ(store->staffDatas[0].typeStaff, 4);
    EXPECT_EQ(store->staffDatas[1].typeStaff, 2);
    EXPECT_EQ(store->staffDatas[2].typeStaff, 1);
    // The surplus member is also struck off in the mission's own record, not just left without a
    // counter.
    EXPECT_FALSE(town->staffsData[3]->isHired);
    EXPECT_GT(store->staffDatas[0].speed, 0) << "stats read from the staff table";
}

TEST_F(StoreSimulation, AServedCustomerPaysThePriceAndTheRating) {
    setMission({{kBread, 3}}, {{1}});
    [[maybe_unused]] auto hud = makeHud(100);
    auto store = startStore();
    queue(*store, 0, kBread);
    store->cusDatas[0][0].star = 4;
    // A sale takes five seconds; the extra 0.2 lets it start and settle without leaving time for a
    // second one.
    play(5.2f);
    EXPECT_EQ(CommonObjectScript::dollar, 100 + 75);
    EXPECT_EQ(CommonObjectScript::arrayProducts[0], 2);
    EXPECT_EQ(shop->listProducts[0]->currentNumber, 1);
    EXPECT_EQ(shop->currentNumber, 1);
    EXPECT_EQ(store->staffDatas[0].statement, "stand");
}

TEST_F(StoreSimulation, ACustomerOutOfPatienceLeavesWithoutPayingAndTheQueueMovesUp) {
    // With no stock nobody can be served, so patience is the only way out of the queue.
    setMission({{kBread, 0}}, {{1}});
    [[maybe_unused]] auto hud = makeHud(100);
    auto store = startStore();
    queue(*store, 0, kBread);
    store->cusDatas[0][1] = store->cusDatas[0][0];
    // The copy is alike in everything else, so this mark is what tells the second customer from
    // the first.
    store->cusDatas[0][1].typeCustomer = 3;
    play(24.2f);
    EXPECT_EQ(CommonObjectScript::dollar, 100);
    EXPECT_EQ(store->cusDatas[0][0].typeCustomer, 3) << "the second customer is the head now";
    EXPECT_TRUE(store->cusDatas[0][1].isEmpty());
}

TEST_F(StoreSimulation, ASaleNeedsAUnitAndTheStockNeverGoesBelowZero) {
    setMission({{kBread, 1}}, {{1}, {2}});
    [[maybe_unused]] auto hud = makeHud(0);
    auto store = startStore();
    queue(*store, 0, kBread);
    queue(*store, 1, kBread);
    // Stock is looked at when a sale starts but taken when it ends, so both counters may begin on
    // one unit. The one that finishes second finds none, goes back to "stand" and keeps its
    // customer.
    frames(1);
    EXPECT_EQ(store->staffDatas[0].statement, "sell");
    EXPECT_EQ(store->staffDatas[1].statement, "sell") << "both counters started on the last unit";
    play(5.1f);
    EXPECT_EQ(CommonObjectScript::arrayProducts[0], 0);
    EXPECT_EQ(CommonObjectScript::dollar, 75) << "one sale only";
    EXPECT_EQ(store->staffDatas[1].statement, "stand");
    EXPECT_FALSE(store->cusDatas[1][0].isEmpty()) << "the second customer waits on";
}

TEST_F(StoreSimulation, WeightedChoiceFollowsTheRequestsThenFallsBackToOpenProducts) {
    setMission({{kBread, 0, 3}, {kCake, 0, 1}, {9, 0, 0}, {10, 0, -1}}, {});
    auto store = startStore();
    std::array<int, 16> picks{};
    // Each pick uses up one request, so four picks over the counts 3 and 1 give exactly three
    // breads and one cake, whatever the order.
    for (int pick = 0; pick < 4; ++pick) ++picks[static_cast<std::size_t>(store->randomProduct())];
    EXPECT_EQ(picks[0], 3);
    EXPECT_EQ(picks[1], 1);
    // Once the requests are spent, the choice falls on products with a count of 0 or more; id 10,
    // index 3, has -1 and stays out.
    for (int pick = 0; pick < 20; ++pick) {
        const int product = store->randomProduct();
        EXPECT_TRUE(product == 0 || product == 1 || product == 2) << product;
    }
    store->object().destroy();
    frames(1);
    setMission({{10, 0, -1}, {11, 0, -1}}, {});
    auto fallback = startStore();
    EXPECT_EQ(fallback->randomProduct(), 3) << "no request count: the first product";
}

TEST_F(StoreSimulation, TheProblemRollComesAtTheThirdSaleAndATapFixesItInThreeSeconds) {
    setMission({{kBread, 20}}, {{1}}, 10, 0, true);
    [[maybe_unused]] auto hud = makeHud(0);
    auto store = startStore();
    Staff& member = store->staffDatas[0];
    // Set after the store has started, since starting reads the stats from the staff table. At 100
    // the roll cannot miss, which leaves its timing as the thing tested.
    member.percentSick = 100;
    for (int sale = 1; sale <= 3; ++sale) {
        queue(*store, 0, kBread);
        play(5.1f);
        if (sale < 3) {
            EXPECT_EQ(member.statement, "stand") << "sale " << sale;
        }
    }
    ASSERT_TRUE(member.hasProblem()) << member.statement;
    EXPECT_TRUE(warned(kStaffWarning));
    // This customer stays in the queue through the problem, which is why the member goes straight
    // to "sell" once it is fixed.
    queue(*store, 0, kBread);
    play(2.0f);
    EXPECT_TRUE(member.hasProblem()) << "a member with a problem blocks the counter";
    EXPECT_EQ(CommonObjectScript::arrayProducts[0], 17);
    member.statement = "fix_" + member.statement;  // the tap
    play(3.1f);
    EXPECT_EQ(member.statement, "sell");
    // Withdrawn may mean either taken out of the queue or still in it with its viewing time
    // already used up.
    EXPECT_TRUE(!warned(kStaffWarning) || WarningTextView::timeViewCount >= WarningTextView::timeView)
        << "the staff warning is withdrawn";
}

TEST_F(StoreSimulation, NoProblemsWithTakeCareOrWithoutStatsThatSayItOnce) {
    struct Case {
        bool takeCare;
        bool noStats;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        DialogShop::ResetBoughtItem();
        if (c.takeCare) DialogShop::BoughtItem[12] = true;
        if (c.noStats) expectError("has no stats");
        setMission({{kBread, 50}}, {{1}}, 10, 0, true);
        auto store = startStore();
        Staff& member = store->staffDatas[0];
        member.percentSick = 100;
        // Either exemption must hold against a certain roll: percentSick stays at 100 while all
        // three stats are zero.
        if (c.noStats) member.speed = member.health = member.mental = 0;
        // Eight sales go well past the third, where a member without an exemption gets the first
        // problem.
        for (int sale = 0; sale < 8; ++sale) {
            queue(*store, 0, kBread);
            play(5.1f);
            EXPECT_FALSE(member.hasProblem()) << "take care " << c.takeCare << ", sale " << sale;
        }
        store->object().destroy();
        frames(1);
    }
}

TEST_F(StoreSimulation, TheWeatherGiftPaysHalfAgainAndTheBoosterAFurtherHalf) {
    struct Case {
        bool booster;
        bool doubled;
        const char* weather;
        int paid;
    };
    // From a price of 75, a matching gift pays 75 * 1.5 = 112.5, cut to 112, and the booster lifts
    // the factor to 2, giving 150. Doubling comes before the cut: 112.5 * 2 = 225, not 224. With
    // "mua" the gift does not match, so the booster adds nothing.
    const Case cases[] = {{false, false, "nang", 112}, {true, false, "nang", 150}, {false, true, "nang", 225},
                          {true, true, "nang", 300},   {false, false, "mua", 75},  {true, false, "mua", 75}};
    for (const Case& c : cases) {
        DialogShop::ResetBoughtItem();
        // The item numbers count from 1 and the array from 0.
        DialogShop::BoughtItem[DialogShop::kWeatherGifts - 1] = c.booster;
        MissionPowerUp::DoubleMoney = c.doubled;
        setMission({{kBread, 5}}, {{1}});
        // Has to follow setMission, which puts a new shop record in place.
        shop->isUsingItem = true;
        auto hud = makeHud(0);
        auto store = startStore();
        hud->itemSelected = "Kem";
        hud->weatherDay = c.weather;
        queue(*store, 0, kBread);
        play(5.1f);
        EXPECT_EQ(CommonObjectScript::dollar, c.paid)
            << c.weather << " booster " << c.booster << " x2 " << c.doubled;
        EXPECT_EQ(shop->currentLevel, c.weather == std::string("nang") ? 1 : 0);
        hud->object().destroy();
        store->object().destroy();
        frames(1);
    }
}

TEST_F(StoreSimulation, ATrainingCourseEndsAfterFortyEightHoursWithTheNewLevel) {
    setMission({{kBread, 0}}, {{2}});
    auto store = startStore();
    store->Training(2, 40, 41, 42, 7);
    EXPECT_EQ(store->staffDatas[0].statement, "training_stand");
    // Half an hour before the end the level must still be the old one; the next second crosses the
    // 48-hour mark.
    play(47.5f);
    EXPECT_EQ(store->staffDatas[0].levelStaff, 1);
    play(1.0f);
    const Staff& member = store->staffDatas[0];
    EXPECT_EQ(member.levelStaff, 2);
    EXPECT_EQ(member.speed, 40);
    EXPECT_EQ(member.percentSick, 7);
    EXPECT_EQ(member.statement, "stand");
    EXPECT_EQ(town->staffsData[0]->currentLevel, 2);
    EXPECT_EQ(town->targetTraning->currentNumber, 0) << "the fixture's target level is 1";
}

TEST(CustomerRating, StarsFallWithPatience) {
    struct Case {
        float wait;
        int lit;
        int star;
    };
    // One star is lit for each full 4 of patience, up to four: 15 lights 3 and 7 lights 1. The
    // star value is the lit count plus one, except that four lit gives 0.
    for (const Case& c : {Case{24.0f, 4, 0}, Case{16.0f, 4, 0}, Case{15.0f, 3, 4}, Case{12.0f, 3, 4},
                          Case{11.9f, 2, 3}, Case{8.0f, 2, 3}, Case{7.0f, 1, 2}, Case{3.9f, 0, 1}}) {
        EXPECT_EQ(CustomerScript::litStars(c.wait), c.lit) << c.wait;
        EXPECT_EQ(CustomerScript::starFor(c.wait), c.star) << c.wait;
    }
}

}  // namespace
}  // namespace storetest
