#include <gtest/gtest.h>

#include "MissionEndFixture.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "shell/LoadingScene.h"

namespace qm::test {
namespace {

class MissionEndTest : public MissionEndFixture {
  protected:
    // Meets the targets and lets the checklist ask; the question is open and the game stopped.
    void askFinishNow() {
        meetTargets();
        frames(kSettle);
        ASSERT_TRUE(question().Show);
        ASSERT_EQ(Time::scale(), 0.0f);
    }
    int savedStars() const { return DataCache::missionRecord(kMission).Star; }
};

TEST_F(MissionEndTest, TheChecklistAsksOnceAndOkPaysTheDaysLeftOnce) {
    CommonObjectScript::dollar = 500;
    askFinishNow();
    EXPECT_EQ(text(question().bgMain, "TextShow2"), "1000");
    EXPECT_EQ(text(question().bgMain, "TextShow1"), "5 days left x 200 $ = ");

    const int diamonds = VariableSystem::diamond;
    auto ok = question().bgMain->child("Ok");
    tap(ok);
    question().ButtonOk();
    frames(kSettle);
    // 500 + 1,000 reaches the second star's 1,000 (the bonus is counted first) but not the third's 2,000.
    EXPECT_EQ(CommonObjectScript::dollar, 1'500);
    EXPECT_EQ(result().star, 2);
    EXPECT_EQ(VariableSystem::diamond, diamonds + 5);
    EXPECT_FALSE(question().Show);
    EXPECT_TRUE(CommonObjectScript::isEndGame);
}

TEST_F(MissionEndTest, WithOneDayLeftTheQuestionSaysDayInTheSingular) {
    CommonObjectScript::maxTimeOfMission = 1;
    askFinishNow();
    EXPECT_EQ(text(question().bgMain, "TextShow1"), "1 day left x 200 $ = ");
    EXPECT_EQ(text(question().bgMain, "TextShow2"), "200");
}

TEST_F(MissionEndTest, AQuestionCancelledIsNotAskedAgainInTheMission) {
    askFinishNow();
    tap(question().bgMain->child("Cancel"));
    frames(kSettle);
    EXPECT_FALSE(question().Show);
    EXPECT_EQ(Time::scale(), 1.0f);
    sell_->currentNumber = 0;
    frames(2);
    meetTargets();
    frames(kSettle);
    EXPECT_FALSE(question().Show);
    // The next mission's rows give a new chance.
    checklist().RemoveAllItem();
    checklist().AddItemTask("Sell 3 breads", sell_);
    frames(kSettle);
    EXPECT_TRUE(question().Show);
}

// A scene left in the instant the question opened takes it along: the marks it set must go with it, or
// every later scene and mission takes the question for open and drops its own taps.
TEST_F(MissionEndTest, AQuestionLeftWithItsSceneLetsGoOfItsMarks) {
    meetTargets();
    for (int frame = 0; frame < kSettle && !question().Show; ++frame) frames(1);
    ASSERT_TRUE(question().Show);
    ASSERT_TRUE(CommonObjectScript::isViewComplete);
    DialogAskResult::instance()->object().destroy();
    frames(kSettle);
    EXPECT_FALSE(CommonObjectScript::isViewComplete);
    EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(MissionEndTest, TargetsMetDuringATutorialSpendTheChanceWithoutAsking) {
    CommonObjectScript::isGuide = true;
    meetTargets();
    frames(2);
    CommonObjectScript::isGuide = false;
    frames(kSettle);
    EXPECT_FALSE(question().Show);
    EXPECT_TRUE(checklist().checkShowAskResult);
}

TEST_F(MissionEndTest, TheQuestionNeitherOpensNorStaysOpenOnceTheMissionEnded) {
    askFinishNow();
    DialogResult::ShowResult();  // the days ran out under the question
    frames(kSettle);
    EXPECT_FALSE(question().Show);
    question().ShowDialog();
    frames(2);
    EXPECT_FALSE(question().Show);
}

TEST_F(MissionEndTest, AWinPaysSavesReturnsTheHeartAndOpensTheNextMission) {
    AudioControl::AddHeart(-1);
    const int hearts = VariableSystem::heart;
    const int diamonds = VariableSystem::diamond;
    CommonObjectScript::dollar = 2'400;
    CommonObjectScript::rewardCustomerRate = 2;
    meetTargets();
    frames(2);
    DialogResult::ShowResult();
    // Diamonds, mission progress and achievement progress change in the same frame, so one write holds all.
    EXPECT_EQ(preferences().getInt(VariableSystem::kDiamondKey), diamonds + 8 + 2);
    EXPECT_TRUE(preferences().has(DataCache::Achievement_data_key));
    EXPECT_TRUE(preferences().has(DataCache::Mission_data_key));
    frames(2 * kSettle);  // the body opens, then the three stars drop in one after another
    EXPECT_EQ(result().star, 3);
    EXPECT_EQ(VariableSystem::heart, hearts + 1);
    EXPECT_EQ(savedStars(), 3);
    EXPECT_EQ(DataCache::missionRecord(kMission + 1).Open, 1);
    EXPECT_EQ(text(result().bgMain, "Reward/Label"), "8");
    EXPECT_EQ(text(result().bgMain, "RewardCustomer/Label"), "2");
    EXPECT_EQ(text(result().bgMain, "Score/Label"), "2,400");
    EXPECT_EQ(text(result().bgMain, "Ribbon/Title"), "MISSION 4");
    EXPECT_TRUE(result().particleWin->activeSelf());
    EXPECT_FALSE(result().missionFail->activeSelf());
    for (auto star : {result().star1, result().star2, result().star3}) {
        EXPECT_TRUE(star->activeSelf());
        EXPECT_FLOAT_EQ(star->localScale().x, 1.0f);
    }
    // The rows are the checklist's, with their final values.
    ASSERT_EQ(result().grid->children().size(), 2u);
    EXPECT_EQ(text(result().grid->children()[0], "Content"), "Sell 3 breads");
    EXPECT_EQ(text(result().grid->children()[0], "Result"), "(3/3)");
    EXPECT_EQ(Time::scale(), 0.0f);
}

TEST_F(MissionEndTest, AMissionHasOneResult) {
    meetTargets();
    frames(2);
    DialogResult::ShowResult();
    frames(kSettle);
    const int diamonds = VariableSystem::diamond;
    const int hearts = VariableSystem::heart;
    DialogResult::ShowResult();
    result().Show();
    frames(kSettle);
    EXPECT_EQ(VariableSystem::diamond, diamonds);
    EXPECT_EQ(VariableSystem::heart, hearts);
}

TEST_F(MissionEndTest, ALossShowsTheBannerPaysOnlyTheBonusAndOpensNothing) {
    const int hearts = VariableSystem::heart;
    const int diamonds = VariableSystem::diamond;
    CommonObjectScript::dollar = 5'000;
    CommonObjectScript::rewardCustomerRate = 1;
    sell_->currentNumber = 3;  // one target of two
    frames(2);
    DialogResult::ShowResult();
    frames(kSettle);
    EXPECT_EQ(result().star, 0);
    EXPECT_EQ(VariableSystem::diamond, diamonds + 1);
    EXPECT_EQ(VariableSystem::heart, hearts);
    EXPECT_TRUE(result().missionFail->activeSelf());
    EXPECT_FLOAT_EQ(result().missionFail->localScale().x, 1.0f);
    EXPECT_FALSE(result().particleWin->activeSelf());
    EXPECT_EQ(DataCache::missionRecord(kMission).Score, 5'000);
    EXPECT_EQ(DataCache::missionRecord(kMission + 1).Open, 0);
    EXPECT_EQ(text(result().bgMain, "MissionFail/Label"), "Mission failed");
}

TEST_F(MissionEndTest, AReplayThatDoesNotBeatTheSavedStarsPaysOneDiamond) {
    DataCache::UpdateMissionScore(9'000, 3, kMission, 1);
    const int diamonds = VariableSystem::diamond;
    CommonObjectScript::dollar = 1'200;
    meetTargets();
    frames(2);
    DialogResult::ShowResult();
    EXPECT_EQ(VariableSystem::diamond, diamonds + 1);
    EXPECT_EQ(savedStars(), 3);
}

TEST_F(MissionEndTest, OkLeavesForTheMapOnceAndTheResultEndsItself) {
    meetTargets();
    frames(2);
    DialogResult::ShowResult();
    frames(kSettle);
    auto ok = result().bgMain->child("Ok");
    tap(ok);
    result().OkButton();
    EXPECT_EQ(Time::scale(), 0.0f) << "the mission's world stays stopped on the way to the map";
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    frames(kSettle);
    EXPECT_FALSE(resultObject());
    EXPECT_EQ(Scenes::current(), "Mission");
    EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(MissionEndTest, TryAgainAsksAndItsCancelLeavesLikeOk) {
    askTryAgain();
    auto box = Object::find("DialogConfirm");
    ASSERT_TRUE(box);
    EXPECT_EQ(text(box, "Main/Logo/Title"), "Try again");
    tap(box->child("Main/Cancel"));
    frames(2 * kSettle);  // the box closes, then the result, then the overlay loads the map
    EXPECT_FALSE(resultObject());
    EXPECT_EQ(Scenes::current(), "Mission");
    EXPECT_FALSE(MissionControl::showDialogTryAgain);
}

TEST_F(MissionEndTest, TryAgainConfirmedReopensTheBriefingThroughTheMap) {
    askTryAgain();
    tap(Object::find("DialogConfirm")->child("Main/Ok"));
    frames(kSettle / 2);  // the box closes, then acts
    EXPECT_TRUE(MissionControl::showDialogTryAgain);
    EXPECT_FALSE(resultObject());
    EXPECT_EQ(Time::scale(), 0.0f);
    // The map arrives and reopens the same mission's briefing at once.
    frames(2 * kSettle);
    EXPECT_EQ(Scenes::current(), "Mission");
    EXPECT_EQ(Time::scale(), 1.0f);
    EXPECT_FALSE(MissionControl::showDialogTryAgain);
    EXPECT_EQ(DataCache::achievementRecord(MissionControl::kTryAgainGroup).Value, 1);
}

// A return from the background hides the loading overlay; the map it was loading still starts the clock.
TEST_F(MissionEndTest, AResumeWhileTheMapLoadsStillStartsTheClockOnTheMap) {
    askTryAgain();
    tap(Object::find("DialogConfirm")->child("Main/Ok"));
    frames(kSettle / 2);
    ASSERT_EQ(Time::scale(), 0.0f);
    Input::resume();
    frames(2 * kSettle);
    EXPECT_EQ(Scenes::current(), "Mission");
    EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(MissionEndTest, TheChecklistShowsStarsThresholdsAndTipAndClosesOnTheRightHalf) {
    CommonObjectScript::dollar = 1'500;
    checklist().checkShowAskResult = true;  // no question in the way
    meetTargets();
    frames(2);
    checklist().Show();
    frames(kSettle);
    EXPECT_TRUE(checklist().star1->activeSelf());
    EXPECT_TRUE(checklist().star2->activeSelf());
    EXPECT_FALSE(checklist().star3->activeSelf());
    EXPECT_EQ(DialogTask::countStar, 2);
    EXPECT_EQ(checklist().lbStar2->text(), "1,000");
    EXPECT_EQ(checklist().tip->text(), "Tip: Sell bread early in the day.");
    EXPECT_NEAR(checklist().panel->position().x, 0.0f, 1e-4f);
    // A press in the left half keeps it, one in the right half closes it: even a quick click that goes down
    // and up within one frame, as a mouse's can.
    Input::pointerDown({200, 360});
    frames(2);
    Input::pointerUp({200, 360});
    EXPECT_TRUE(checklist().isShow);
    Input::pointerDown({900, 360});
    Input::pointerUp({900, 360});
    frames(kSettle);
    EXPECT_FALSE(checklist().isShow);
    EXPECT_FALSE(checklist().isEnable);
    EXPECT_FALSE(checklist().star1->activeSelf());
}

TEST_F(MissionEndTest, OneRecordBehindACountAndALevelRowJudgesEachByItsMode) {
    class Both : public Assets::Scripts::Common::ItemAbstract {
      public:
        std::int32_t getTarget() const override { return typeShow != 0 ? 4 : 2; }
        std::int32_t getType() const override { return 0; }
    };
    auto both = std::make_shared<Both>();
    checklist().RemoveAllItem();
    both->typeShow = 1;
    checklist().AddItemTask("Open 4 fields", both);
    both->typeShow = 0;
    checklist().AddItemTask("Upgrade fields 2", both);
    both->currentNumber = 1;
    both->currentLevel = 2;
    frames(2);
    const auto rows = checklist().grid->children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(text(rows[0], "Result"), "(1/4)");
    EXPECT_FALSE(rows[0]->get<ItemTask>()->finish);
    EXPECT_EQ(text(rows[1], "Result"), "(2/2)");
    EXPECT_TRUE(rows[1]->get<ItemTask>()->finish);
    EXPECT_FALSE(DialogTask::complete);
}

}  // namespace
}  // namespace qm::test
