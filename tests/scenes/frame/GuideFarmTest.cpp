// The farm tutorials played to their end by a player who knows only the screen.

#include <gtest/gtest.h>

#include "farm/FarmCenterScript.h"
#include "scenes/frame/GuideFixture.h"
#include "ui/Button.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

class GuideFarm : public GuideFixture {};

struct Case {
    int mission;
    const char* language;
};

std::string name(const ::testing::TestParamInfo<Case>& info) {
    return "Mission" + std::to_string(info.param.mission) + info.param.language;
}

// The farm part of each tutorial: it ends here (3, 38) or hands over to the factory or the town.
class FarmPart : public GuideFarm, public ::testing::WithParamInterface<Case> {};

TEST_P(FarmPart, RunsToItsEndByTheScreenAlone) {
    const Case& c = GetParam();
    startMission(c.mission, c.language);
    ASSERT_TRUE(CommonObjectScript::isGuide);
    const bool endsHere = c.mission == 3 || c.mission == 38;
    playUntil([&] { return endsHere ? tutorialDone() : Scenes::current() != "Farm"; });
    if (endsHere) {
        EXPECT_FALSE(Object::find(GuideFarmScript::kName));
        EXPECT_TRUE(hud().buttonsCommon[CommonObjectScript::kCity]->interactable());
    } else {
        EXPECT_TRUE(CommonObjectScript::isGuide);
    }
    EXPECT_FALSE(spoken.empty());
    for (const std::string& text : spoken) EXPECT_NE(text, "xxx");
    EXPECT_TRUE(covered.empty()) << "the speech panel lies over the hand in " << covered.front();
}

INSTANTIATE_TEST_SUITE_P(EachMission, FarmPart,
                         ::testing::Values(Case{3, "English"}, Case{3, "Vietnamese"}, Case{38, "English"},
                                           Case{38, "Vietnamese"}, Case{8, "English"}, Case{8, "Vietnamese"},
                                           Case{7, "English"}, Case{11, "Vietnamese"}, Case{15, "English"},
                                           Case{18, "Vietnamese"}, Case{21, "English"},
                                           Case{26, "Vietnamese"}, Case{50, "English"}),
                         name);

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Mission 1's farm steps, the trip to the factory (its product comes back as the factory does it: the farm is
// loaded again), and the farm steps that follow, to the result.
class FirstMission : public GuideFarm, public ::testing::WithParamInterface<const char*> {
  protected:
    void backFromTheFactory() {
        ASSERT_EQ(Scenes::current(), "Factory");
        EXPECT_EQ(CommonObjectScript::indexGuide, 16);
        FactoryScenesController::isHelp = false;
        goTo("Farm");
    }
};

TEST_P(FirstMission, FarmFactoryFarmToTheResult) {
    startMission(1, GetParam());
    playUntil([] { return Scenes::current() == "Factory"; });
    EXPECT_GE(CommonObjectScript::material(1), 1) << "the wheat was harvested";
    backFromTheFactory();
    EXPECT_EQ(farmStep(), 17);
    playUntil([&] { return tutorialDone() && CommonObjectScript::isEndGame; });
    EXPECT_TRUE(CommonObjectScript::isEndGame) << "the result is up";
    EXPECT_TRUE(covered.empty()) << "the speech panel lies over the hand in " << covered.front();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstMission, ::testing::Values("English", "Vietnamese"));

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Mission 38's sick crop is treated by the tap that its tutorial asks for.
TEST_F(GuideFarm, MissionThirtyEightTreatsTheSickCrop) {
    startMission(38);
    ASSERT_TRUE(FarmCenterScript::find()->listDatas[0].isSick());
    playUntil([this] { return tutorialDone(); });
    EXPECT_EQ(FarmCenterScript::find()->listDatas[0].status, Breed::kSickFix);
}

// Mission 4 comes to the farm from the store tutorial at step 9; before the store sends the player there, the
// farm has no tutorial to show.
TEST_F(GuideFarm, MissionFourFarmStepsFollowTheStore) {
    startMission(4);
    ASSERT_EQ(Scenes::current(), "Store");
    move();  // the new items of the mission, shown over the store's first step
    ASSERT_FALSE(hud().isOpennew);
    goTo("Farm");
    EXPECT_FALSE(speech()) << "entered before the store's step 7";
    EXPECT_TRUE(CommonObjectScript::isGuide);
    goTo("Store");
    CommonObjectScript::indexGuide = 9;  // the store tutorial's step 7 left
    goTo("Farm");
    EXPECT_EQ(farmStep(), 9);
    const int money = CommonObjectScript::dollar;
    ASSERT_FALSE(FarmCenterScript::find()->listDatas[0].isEmpty()) << "the half-grown crop to dig up";
    playUntil([] { return farmStep() == 12; });
    EXPECT_TRUE(FarmCenterScript::find()->listDatas[0].isEmpty()) << "dug up, as the guide says";
    EXPECT_GT(CommonObjectScript::dollar, money) << "part of its price back";
    playUntil([] { return Scenes::current() == "Factory"; });
    EXPECT_TRUE(CommonObjectScript::isGuide);
}

// In mission 1 a HUD action counts only at the step that asks for it: the storage opened again while the
// player should read on does not skip the task button.
TEST_F(GuideFarm, StorageOpenedAgainSkipsNoStep) {
    startMission(1);
    playUntil([] { return Scenes::current() == "Factory"; });
    FactoryScenesController::isHelp = false;
    goTo("Farm");
    playUntil([] { return farmStep() == 20; });
    tap(glm::vec2(-570, -300));
    seconds(1.0f);
    EXPECT_EQ(farmStep(), 20);
    tap("CommonObject/PanelStorage/Main/Close");
    seconds(1.0f);
    EXPECT_EQ(farmStep(), 20);
    playUntil([this] { return tutorialDone() && CommonObjectScript::isEndGame; });
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The whole first tutorial: farm, the factory's own tutorial, which loads the farm again, farm to the result.
// Its actions alone meet every target of the mission.
TEST_P(FirstMission, WholeChainMeetsEveryTarget) {
    startMission(1, GetParam());
    playUntil([] { return Scenes::current() == "Factory"; });
    playUntil([] { return Scenes::current() == "Farm"; });
    EXPECT_EQ(farmStep(), 17);
    playUntil([&] { return tutorialDone() && CommonObjectScript::isEndGame; });
    EXPECT_FALSE(moneyTargetAhead());
    for (auto& record : targets()) EXPECT_TRUE(record->isMet()) << "target of kind " << record->getType();
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(GuideFarm, WholeFirstMissionWithStrayTapsBackKeyAndResume) {
    startMission(1);
    const Mischief all{.strayTaps = true, .backKey = true, .resume = true};
    playUntil([this] { return tutorialDone() && CommonObjectScript::isEndGame; }, all, 600);
}

}  // namespace
}  // namespace qm::test
