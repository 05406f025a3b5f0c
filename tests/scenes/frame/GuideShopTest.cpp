// The store tutorials played to their end by a player who knows only the screen.

#include <gtest/gtest.h>

#include "scenes/frame/GuideFixture.h"
#include "ui/Button.h"

namespace qm::test {
namespace {

struct Case {
    int mission;
    const char* language;
};

std::string name(const ::testing::TestParamInfo<Case>& info) {
    return "Mission" + std::to_string(info.param.mission) + info.param.language;
}

class StorePart : public GuideFixture, public ::testing::WithParamInterface<Case> {};

// Missions 6 and 9 end in the store; mission 2 goes on in the town to hire, mission 4 in the farm.
TEST_P(StorePart, RunsToItsEndByTheScreenAlone) {
    const Case& c = GetParam();
    startMission(c.mission, c.language);
    ASSERT_TRUE(CommonObjectScript::isGuide);
    const bool endsHere = c.mission == 6 || c.mission == 9;
    playUntil([&] { return endsHere ? tutorialDone() : Scenes::current() != "Store"; });
    if (endsHere) {
        EXPECT_FALSE(Object::find(GuideShopScript::kName));
        EXPECT_TRUE(hud().buttonsCommon[CommonObjectScript::kFarm]->interactable());
    } else if (c.mission == 2) {
        EXPECT_EQ(Scenes::current(), "Town");
        EXPECT_EQ(CommonObjectScript::indexGuide, 3);
    } else {
        EXPECT_EQ(Scenes::current(), "Farm");
        EXPECT_EQ(farmStep(), 9);
        EXPECT_TRUE(ShopCenterScript::find()->staffDatas[1].isEmpty()) << "the second member was let go";
    }
    for (const std::string& text : spoken) EXPECT_NE(text, "xxx");
    EXPECT_TRUE(covered.empty()) << "the speech panel lies over the hand in " << covered.front();
}

INSTANTIATE_TEST_SUITE_P(EachMission, StorePart,
                         ::testing::Values(Case{6, "English"}, Case{6, "Vietnamese"}, Case{9, "English"},
                                           Case{4, "English"}, Case{9, "Vietnamese"}, Case{4, "Vietnamese"},
                                           Case{2, "English"}, Case{2, "Vietnamese"}),
                         name);

}  // namespace
}  // namespace qm::test
