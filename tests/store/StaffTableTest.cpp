/*
 * Checks the staff table, first on a small hand-made one whose sums can be worked out by eye, then
 * on the shipped one for balance. A StaffTable answers for one kind at a time, so a kind is
 * selected before values are asked for by column name and level. The fixture swaps the table by
 * reopening the runtime on an overlay folder, and the StaffTable is made after that. The last test
 * needs no runtime and looks at the staff record alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "store/ShopCenterScript.h"
#include "store/Staff.h"
#include "store/StaffTable.h"
#include "support/RuntimeTest.h"

namespace storetest {
namespace {

class StaffTableRules : public qm::test::RuntimeTest {
  protected:
    void TearDown() override {
        // Empty unless the test called useTable. The folder lies beside the user folder, so
        // removing the user folder would not take it along.
        if (!overlay_.empty()) std::filesystem::remove_all(overlay_);
        RuntimeTest::TearDown();
    }
    // The staff table read from `xml` in place of the shipped one.
    void useTable(const std::string& xml) {
        // The process id keeps test programs that run at the same time out of each other's
        // overlay.
        overlay_ = userFolder().parent_path() / ("staff-overlay-" + std::to_string(::getpid()));
        std::filesystem::create_directories(overlay_ / "Town/XMLFile");
        std::ofstream(overlay_ / "Town/XMLFile/ElementStaff.xml") << xml;
        qm::Runtime::close();
        qm::Runtime::open(assets(), overlay_, userFolder());
    }
    std::filesystem::path overlay_;
};

TEST_F(StaffTableRules, StatsSumTheFirstStepsAndPricesTakeTheHigherStepAtOnePointTwo) {
    useTable(R"(<Staffs>
      <Staff id="1" name="Ann">
        <Level cost="100" percent="30" speed="10" health="10-20" mental="7-7"/>
        <Level cost="50" percent="20" speed="5" health="1" mental="2"/>
        <Level cost="80" percent="10" speed="5" health="1" mental="2"/>
        <Level cost="0" percent="5" speed="5" health="1" mental="2"/>
      </Staff>
      <Staff id="2" name="Bo"><Level cost="10-20" percent="1" speed="1" health="1" mental="1"/>
        <Level cost="30" percent="1" speed="1" health="1" mental="1"/></Staff>
    </Staffs>)");
    StaffTable table;
    ASSERT_TRUE(table.select(1));
    EXPECT_EQ(table.name(), "Ann");
    // Level 0 has no step to sum, so speed is 0. Percent is not summed: it reads the one step at
    // that index, 30 at 0 and 5 at 3.
    EXPECT_EQ(table.getValue("speed", 0), 0);
    EXPECT_EQ(table.getValue("percent", 0), 30);
    EXPECT_EQ(table.getValue("speed", 3), 20);
    EXPECT_EQ(table.getValue("percent", 3), 5);
    EXPECT_EQ(table.getValue("cost", 1), 100);
    // The first step at full price plus the top step times 1.2: 50 * 1.2 = 60 at level 2, and 80 *
    // 1.2 = 96 at level 3, where the second step's 50 drops out.
    EXPECT_EQ(table.getValue("cost", 2), 100 + 60);
    EXPECT_EQ(table.getValue("cost", 3), 100 + 96);
    // Training from level 1 costs the second step's plain price, without the factor.
    EXPECT_EQ(table.trainingCost(1), 50);
    EXPECT_EQ(table.getValue("mental", 1), 7) << "a range whose ends are equal";
    // The upper end is exclusive: 10-20 draws 10 to 19.
    for (int draw = 0; draw < 50; ++draw) {
        const int health = table.getValue("health", 1);
        EXPECT_GE(health, 10);
        EXPECT_LT(health, 20);
    }
    ASSERT_TRUE(table.select(2));
    for (int draw = 0; draw < 20; ++draw) {
        const int cost = table.getValue("cost", 2);
        EXPECT_GE(cost, 10 + 36) << "a ranged step adds a draw, the plain top step 1.2 times its price";
        EXPECT_LT(cost, 20 + 36);
    }
    expectError("no staff kind 9");
    EXPECT_FALSE(table.select(9));
    // Kind 2 would answer 1 + 1 = 2 here, so the 0 shows that a failed select does not leave the
    // former kind in place.
    EXPECT_EQ(table.getValue("speed", 2), 0);
}

TEST_F(StaffTableRules, TheShippedTableServesEveryKindToLevelFourAndTrainingPaysForItself) {
    StaffTable table;
    ASSERT_TRUE(table.loaded());
    for (int kind = 1; kind <= 4; ++kind) {
        ASSERT_TRUE(table.select(kind)) << kind;
        EXPECT_FALSE(table.name().empty());
        for (int level = 1; level <= 4; ++level) {
            const int stats = table.getValue("speed", level) + table.getValue("health", level) +
                              table.getValue("mental", level);
            EXPECT_GT(stats, 0) << "kind " << kind << " level " << level;
            EXPECT_LE(table.getValue("speed", level), 100);
            if (level < 4) {
                EXPECT_LT(table.getValue("percent", level + 1), table.getValue("percent", level))
                    << "every course lowers the sickness chance";
            }
        }
        // A course earns back its price over a twenty-day mission at full trade: one problem roll every four
        // sales at one sale every five seconds, and a problem can cost a full row of five customers.
        for (int level = 1; level < 4; ++level) {
            // With the figures above, 480 hours / 5 / 4 gives 24 rolls, so a course that lowers
            // the chance by 10 points saves 2.4 problems, worth 2.4 * 5 * 75 = 900.
            const float rolls = 20.0f * 24.0f / Staff::kServiceSeconds / ShopCenterScript::kSalesPerRoll;
            const float saved =
                rolls *
                static_cast<float>(table.getValue("percent", level) - table.getValue("percent", level + 1)) /
                100.0f;
            EXPECT_GE(saved * 5.0f * 75.0f, static_cast<float>(table.trainingCost(level)))
                << "kind " << kind << " from level " << level;
            EXPECT_LT(table.trainingCost(level), table.getValue("cost", level + 1))
                << "training kind " << kind << " from " << level
                << " costs less than hiring at the next level";
        }
    }
}

TEST(StaffRecord, KindsKeysAndTrainingStates) {
    // Kinds outside 1 to 4 fall back to the key of kind 4.
    for (const auto& [kind, key] : std::vector<std::pair<int, std::string>>{
             {1, "sakura"}, {2, "peter"}, {3, "sarah"}, {4, "nam"}, {0, "nam"}, {5, "nam"}})
        EXPECT_EQ(Staff::nameOf(kind), key);
    Staff member(1);
    member.typeStaff = 2;
    member.setData(2, 1, 2, 3, 4, -1);
    EXPECT_EQ(member.typeStaff, 2) << "type -1 keeps the kind";
    // The state at the start of a course decides its name: only a member in the middle of a sale
    // gets plain "training" here.
    member.statement = "sell";
    member.Training();
    EXPECT_EQ(member.statement, "training");
    member.statement = "sleep";
    member.Training();
    EXPECT_EQ(member.statement, "training_stand");
}

}  // namespace
}  // namespace storetest
