/*
 * Checks how VariableSystem loads, changes and stores language, hearts, diamonds and tutorial
 * flags. Start reads the store into static fields without writing anything; SaveData, SaveGuide
 * and AddDiamond write back, but not until Start has run. Spending diamonds also raises the
 * counters of achievement groups 4 and 5, so the diamond test loads those records too. The table
 * tests run many rows on one fixture and therefore undo by hand what the previous row left.
 */
#include "shell/StateTest.h"

#include <limits>

namespace qm::test {
namespace {

using VariableSystemTest = StateTest;

TEST_F(VariableSystemTest, FirstLaunchHasFiveHeartsEightDiamondsEnglishAndStoresNothing) {
    VariableSystem::Start();
    EXPECT_EQ(VariableSystem::language, "English");
    EXPECT_EQ(VariableSystem::heart, 5);
    EXPECT_EQ(VariableSystem::diamond, 8);
    EXPECT_EQ(VariableSystem::mission, 0);
    EXPECT_TRUE(VariableSystem::isNeedUpdateValueDiamond);
    EXPECT_TRUE(VariableSystem::guidedLevels.empty());
    // The defaults live in memory alone; a launch without any change leaves the store empty.
    EXPECT_TRUE(store_.values().empty());
}

TEST_F(VariableSystemTest, SavesTheStoredFormsLetterForLetter) {
    store_.setText("language", "Vietnamese");
    store_.setInt("heart", 2);
    store_.setInt("diamond", 41);
    // The empty piece between two semicolons is skipped, so the text gives three flags, and the
    // save below writes it without the gap.
    store_.setText("guidedLevels", "True;False;;True;");
    VariableSystem::Start();
    EXPECT_EQ(VariableSystem::language, "Vietnamese");
    EXPECT_EQ(VariableSystem::heart, 2);
    EXPECT_EQ(VariableSystem::diamond, 41);
    EXPECT_EQ(VariableSystem::guidedLevels, (std::vector<bool>{true, false, true}));

    VariableSystem::heart = 4;
    VariableSystem::guidedLevels.push_back(false);
    VariableSystem::SaveData();
    VariableSystem::SaveGuide();
    EXPECT_EQ(store_.getText("language"), "Vietnamese");
    EXPECT_EQ(store_.getInt("heart"), 4);
    EXPECT_EQ(store_.getInt("diamond"), 41);
    EXPECT_EQ(store_.getText("guidedLevels"), "True;False;True;False;");

    VariableSystem::guidedLevels.clear();
    VariableSystem::SaveGuide();
    EXPECT_TRUE(store_.has("guidedLevels"));
    // The fallback word would come back if the key were missing, so this tells a stored empty text
    // from no text.
    EXPECT_EQ(store_.getText("guidedLevels", "absent"), "");
}

TEST_F(VariableSystemTest, NothingIsStoredBeforeTheStateIsLoaded) {
    // As when the window closes in the first frames: the saves must not wipe the player's progress.
    store_.setInt("heart", 3);
    store_.setInt("diamond", 120);
    store_.setText("guidedLevels", "True;True;");
    // Flushing first makes changed() answer for the three calls below and not for the values just
    // set.
    store_.flush();
    VariableSystem::SaveData();
    VariableSystem::SaveGuide();
    VariableSystem::AddDiamond(5);
    EXPECT_FALSE(store_.changed());
    EXPECT_EQ(store_.getInt("heart"), 3);
    EXPECT_EQ(store_.getInt("diamond"), 120);
    EXPECT_EQ(store_.getText("guidedLevels"), "True;True;");
}

// A row with stored false is a refused change: the balance stays, nothing is written, the display
// flag is not raised and one error is logged.
struct DiamondCase {
    const char* name;
    std::int32_t balance;
    std::int32_t value;
    std::int32_t after;
    bool stored;
    std::int32_t spends;  // added to achievement group 4
    std::int32_t spent;   // added to achievement group 5
};

// Spending 3 of 10 leaves 7 and adds 1 to the number of spends and 3 to the diamonds spent.
// Spending 3 of 2 is refused whole, not cut down to the balance. Income that would pass the 32-bit
// maximum stops there instead of wrapping round.
const DiamondCase kDiamondCases[] = {
    {"spend beyond the balance", 2, -3, 2, false, 0, 0},
    {"spend", 10, -3, 7, true, 1, 3},
    {"spend everything", 3, -3, 0, true, 1, 3},
    {"income", 10, 4, 14, true, 0, 0},
    {"zero only stores", 10, 0, 10, true, 0, 0},
    {"income stops at the limit", std::numeric_limits<std::int32_t>::max() - 1, 5,
     std::numeric_limits<std::int32_t>::max(), true, 0, 0},
};

TEST_F(VariableSystemTest, AddDiamondTable) {
    const std::string refusal = "Trừ nhiều tiền quá, không chấp nhận được. Cần check lại ngay !!!!";
    expectError(refusal);
    VariableSystem::Start();
    // Without this load the achievement list is empty, and the indexes 3 and 4 below would read
    // past its end.
    DataCache::GetAchievementCacheData();
    for (const DiamondCase& c : kDiamondCases) {
        SCOPED_TRACE(c.name);
        // Removing the key lets has() tell whether this row wrote the balance.
        store_.remove("diamond");
        VariableSystem::diamond = c.balance;
        VariableSystem::isNeedUpdateValueDiamond = false;
        // The counters pile up from row to row, so each row compares the difference. Index 3 is
        // group 4 and index 4 is group 5.
        const std::int32_t spendsBefore = DataCache::dataAchievementCache[3].Value;
        const std::int32_t spentBefore = DataCache::dataAchievementCache[4].Value;
        clearLog();

        VariableSystem::AddDiamond(c.value);

        EXPECT_EQ(VariableSystem::diamond, c.after);
        EXPECT_EQ(VariableSystem::isNeedUpdateValueDiamond, c.stored);
        EXPECT_EQ(store_.has("diamond"), c.stored);
        if (c.stored) {
            EXPECT_EQ(store_.getInt("diamond"), c.after);
        }
        EXPECT_EQ(DataCache::dataAchievementCache[3].Value - spendsBefore, c.spends);
        EXPECT_EQ(DataCache::dataAchievementCache[4].Value - spentBefore, c.spent);
        if (c.stored) {
            EXPECT_TRUE(errors().empty());
        } else {
            // The whole list is compared, so a second line or a changed wording fails as well.
            EXPECT_EQ(errors(), std::vector<std::string>{refusal});
        }
    }
}

struct GuidedCase {
    const char* text;
    std::vector<bool> flags;
    bool damaged;
};

TEST_F(VariableSystemTest, TutorialFlagsKeepWhatReadsAndLogOnceForTheRest) {
    // Case and surrounding blanks do not matter, and a blank piece is skipped without being
    // damage. A piece that does not read becomes false but keeps its place, so in True;maybe;True;
    // the third flag still belongs to the third tutorial. Two bad pieces, as in 1;0;, still give
    // one log line.
    const GuidedCase cases[] = {
        {"", {}, false},
        {"True;True;False;", {true, true, false}, false},
        {" true ;FALSE; ;TRUE", {true, false, true}, false},
        {"True;maybe;True;", {true, false, true}, true},
        {"1;0;", {false, false}, true},
        {"garbage", {false}, true},
    };
    expectError("guidedLevels");
    for (const GuidedCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The reset clears the flags of the previous row, and the text must be stored before Start
        // reads it.
        VariableSystem::reset();
        store_.setText("guidedLevels", c.text);
        clearLog();
        VariableSystem::Start();
        EXPECT_EQ(VariableSystem::guidedLevels, c.flags);
        EXPECT_EQ(errors().size(), c.damaged ? 1u : 0u);
        // Loading never rewrites the stored text; the next save does, in the clean form.
        EXPECT_EQ(store_.getText("guidedLevels"), c.text);
    }
}

}  // namespace
}  // namespace qm::test
