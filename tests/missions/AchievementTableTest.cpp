// The shipped level table: 22 groups in order, each a ladder of levels with rising targets and rewards.
#include "shell/StateTest.h"

namespace qm::test {
namespace {

using AchievementTableTest = StateTest;

TEST_F(AchievementTableTest, ShippedTableHasTwentyTwoLaddersInOrder) {
    DialogAchievement::ReadAchievementTable();
    const auto& groups = DialogAchievement::arrGroupAchievement;
    // The loop reads the table by position, so a wrong group count stops the test here.
    ASSERT_EQ(groups.size(), 22u);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Groups are numbered from 1 in messages but stored from 0, so a failure names the place
        // plus one.
        SCOPED_TRACE(g + 1);
        // An empty group must stop the test, since its first level is read after the inner loop.
        ASSERT_FALSE(groups[g].empty());
        for (std::size_t l = 0; l < groups[g].size(); ++l) {
            const Achievement& level = groups[g][l];
            EXPECT_EQ(level.GroupId, static_cast<int>(g)) << "the group's number matches its place";
            EXPECT_EQ(level.LevelId, static_cast<int>(l));
            EXPECT_FALSE(level.Title.empty());
            EXPECT_FALSE(level.Detail.empty());
            EXPECT_FALSE(level.Detail_Vi.empty());
            // Equal texts would mean that one language was left untranslated.
            EXPECT_NE(level.Detail, level.Detail_Vi);
            EXPECT_GT(level.Reward, 0);
            if (l > 0) {
                EXPECT_GT(level.Target, groups[g][l - 1].Target) << "targets rise";
            }
        }
        EXPECT_GT(groups[g][0].Target, 0);
    }
}

}  // namespace
}  // namespace qm::test
