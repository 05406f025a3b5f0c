#include <gtest/gtest.h>

#include "MapDialogsFixture.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "missions/AchievementInGameControl.h"
#include "missions/ItemAchievement.h"
#include "missions/PopupAchievement.h"
#include "scenes/shell/ShellTemplates.h"
#include "ui/Button.h"
#include "ui/ProgressBar.h"

namespace qm::test {
namespace {

class AchievementDialogTest : public MapDialogsFixture {
  protected:
    void SetUp() override {
        MapDialogsFixture::SetUp();
        smallTable();
    }
    ItemAchievement& row(int group) const { return *achievements().arr.at(group - 1); }
    Handle<Object> badge() const { return map_->child("Button/ButtonAchievement/Count"); }
    void open() {
        achievements().ShowDialog();
        frames(kSettle);
    }
};

TEST_F(AchievementDialogTest, AFirstLaunchShowsLevelOneOfEveryGroupAndNoBadge) {
    placeAchievements();
    frames(1);
    ASSERT_EQ(achievements().arr.size(), 22u);
    EXPECT_EQ(row(7).lbTitle->text(), "Group 7 level 1");
    EXPECT_EQ(row(7).lbProgress->text(), "0/1");
    EXPECT_FALSE(row(7).finish);
    EXPECT_FALSE(badge()->activeSelf());
    EXPECT_EQ(DialogAchievement::countachievement, 0);
}

TEST_F(AchievementDialogTest, AClaimPaysOnceAndStoresTheLevelWithTheDiamonds) {
    DataCache::ReplaceAchievementCache(2, 5, -1);  // past level 2's target as well
    placeAchievements();
    frames(1);
    EXPECT_TRUE(badge()->activeSelf());
    EXPECT_EQ(text(badge(), "Label"), "1");
    open();
    const int diamonds = VariableSystem::diamond;
    auto claim = row(2).object().child("ItemAchievement/ButtonGet");
    ASSERT_TRUE(claim->activeInHierarchy());
    claim->get<Button>()->click();
    claim->get<Button>()->click();  // the second tap finds the next level, reached too: it pays that one
    row(1).object().child("ItemAchievement/ButtonGet")->get<Button>()->click();  // not reached: nothing
    row(1).ButtonGet();
    // Both claims are in the store's memory in the frame of their diamonds, so one write holds both.
    EXPECT_EQ(preferences().getInt(VariableSystem::kDiamondKey), diamonds + 1 + 2);
    EXPECT_EQ(preferences().getText(DataCache::Achievement_data_key),
              DataCache::achievementText(DataCache::dataAchievementCache));
    EXPECT_EQ(DataCache::achievementRecord(2).Level, 3);
    EXPECT_EQ(DataCache::achievementRecord(2).Notify, 0);
    EXPECT_EQ(row(2).lbTitle->text(), "Group 2 level 3");
    EXPECT_EQ(row(2).lbProgress->text(), "5/10");
    EXPECT_FALSE(row(2).finish);
    EXPECT_EQ(DialogAchievement::countachievement, 0);
    frames(1);
    EXPECT_FALSE(badge()->activeSelf());
}

TEST_F(AchievementDialogTest, ClaimingTheLastLevelLeavesAFullBarAndNoButton) {
    DataCache::ReplaceAchievementCache(4, 10, 3);
    placeAchievements();
    open();
    row(4).ButtonGet();
    EXPECT_EQ(DataCache::achievementRecord(4).Level, 4);
    EXPECT_EQ(row(4).lbTitle->text(), "Group 4 level 3");
    EXPECT_FLOAT_EQ(row(4).progressBar->value(), 1.0f);
    EXPECT_FALSE(row(4).object().child("ItemAchievement/ButtonGet")->activeSelf());
    const int diamonds = VariableSystem::diamond;
    row(4).ButtonGet();
    EXPECT_EQ(VariableSystem::diamond, diamonds);
}

TEST_F(AchievementDialogTest, ClosingStoresTheProgressAndTheDetailFollowsTheLanguage) {
    VariableSystem::language = "Vietnamese";
    MissionControl::SelectLanguage();
    placeAchievements();
    open();
    EXPECT_EQ(row(3).lbDetail->text(), "Làm 1 lần");
    EXPECT_EQ(text(row(3).object().handle(), "ItemAchievement/Incomplete/Label"),
              (*MissionControl::LanguageVI)["Incomplete"]);
    DataCache::AddAchievementCache(3, 1, 0);
    achievements().HideDialog();
    EXPECT_EQ(preferences().getText(DataCache::Achievement_data_key),
              DataCache::achievementText(DataCache::dataAchievementCache));
    frames(kSettle);
    EXPECT_FALSE(achievements().Show);
}

// Rows made in English and then opened after a switch to Vietnamese read Vietnamese, and so does a notice
// raised afterwards.
TEST_F(AchievementDialogTest, RowsAndTheNoticeReadThePlayersLanguage) {
    placeAchievements();
    frames(1);
    EXPECT_EQ(row(3).lbTitle->text(), "Group 3 level 1");
    VariableSystem::language = "Vietnamese";
    MissionControl::SelectLanguage();
    DialogAchievement::AddDataAchievement(3, 3);
    EXPECT_EQ(AchievementInGameControl::achiFinish.title, "Nhóm 3 cấp 1");
    EXPECT_EQ(AchievementInGameControl::achiFinish.detail, "Làm 1 lần");
    open();
    EXPECT_EQ(row(3).lbTitle->text(), "Nhóm 3 cấp 1");
    EXPECT_EQ(row(3).lbDetail->text(), "Làm 1 lần");
    row(3).ButtonGet();
    EXPECT_EQ(row(3).lbTitle->text(), "Nhóm 3 cấp 2");
    EXPECT_EQ(row(3).lbDetail->text(), "Làm 3 lần");
}

TEST_F(AchievementDialogTest, ARowFarOutsideTheScreenKeepsItsChildrenInactive) {
    placeAchievements();
    open();
    EXPECT_TRUE(row(1).object().child("ItemAchievement")->activeSelf());
    EXPECT_FALSE(row(22).object().child("ItemAchievement")->activeSelf());
}

// The notice: the run's holder shows a reached level on whatever scene is loaded, over it, but never over an
// open dialog.
class AchievementNoticeTest : public MapDialogsFixture {
  protected:
    static constexpr int kNoticeFrames = 215;  // down, the stay and up again, at 60 frames a second

    void SetUp() override {
        MapDialogsFixture::SetUp();
        // Scenes of this test's own that place the run's dialogs, as the map and the mission scenes do; the
        // last one has a dialog of its own too.
        for (const char* name : {"NoticeTestMap", "NoticeTestFarm"})
            Scenes::add(name, [] {
                scenes::makeCameras();
                scenes::missions::placeRunDialogs();
            });
        Scenes::add("NoticeTestDialog", [] {
            auto cameras = scenes::makeCameras();
            scenes::missions::placeRunDialogs();
            scenes::missions::placeAchievementDialog(Object::create("Dialog", cameras.uiRoot));
        });
    }
    static Handle<Object> notice() { return Object::find("AudioControl/Notice/PopupAchievement"); }
};

TEST_F(AchievementNoticeTest, TheNoticeDropsInStaysAndGoesOnEveryLaterScene) {
    Scenes::load("NoticeTestMap");
    frames(2);
    Scenes::load("NoticeTestFarm");
    frames(2);
    ASSERT_EQ(Object::findAllWithTag(AchievementInGameControl::kTag).size(), 1u);
    AchievementInGameControl::achiFinish = {true, "Salesman", "Sell 10 goods"};
    frames(1);
    auto shown = notice();
    ASSERT_TRUE(shown);
    EXPECT_EQ(text(shown, "Sign/Title"), "Salesman");
    frames(40);
    EXPECT_NEAR(shown->localPosition().y, PopupAchievement::kShownY, 0.5f);
    frames(150);
    EXPECT_TRUE(shown);
    frames(40);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(AchievementInGameControl::achiFinish.finish);
}

TEST_F(AchievementNoticeTest, NoticesWaitWhileADialogIsOpenAndThenComeOneAtATime) {
    Scenes::load("NoticeTestDialog");
    frames(2);
    auto dialog = Object::find("UI Root/Dialog/DialogAchievement")->get<DialogAchievement>();
    dialog->ShowDialog();
    frames(kSettle);
    AchievementInGameControl::achiFinish = {true, "Salesman", "Sell 10 goods"};
    frames(1);
    AchievementInGameControl::achiFinish = {true, "Farmer", "Harvest 10 times"};
    frames(kNoticeFrames);
    EXPECT_FALSE(notice()) << "a notice lies over the open dialog";
    dialog->HideDialog();
    frames(kSettle);
    auto first = notice();
    ASSERT_TRUE(first);
    EXPECT_EQ(text(first, "Sign/Title"), "Salesman");
    frames(kNoticeFrames);
    EXPECT_FALSE(first);
    auto second = notice();
    ASSERT_TRUE(second);
    EXPECT_EQ(text(second, "Sign/Title"), "Farmer");
}

// A dialog opened while a notice is down takes the notice away; it comes again whole once the dialog closes,
// unless it had been down long enough to read.
TEST_F(AchievementNoticeTest, ADialogOpenedOverANoticeSendsItBackUntilTheDialogCloses) {
    Scenes::load("NoticeTestDialog");
    frames(2);
    AchievementInGameControl::achiFinish = {true, "Salesman", "Sell 10 goods"};
    frames(40);
    ASSERT_TRUE(notice());
    auto dialog = Object::find("UI Root/Dialog/DialogAchievement")->get<DialogAchievement>();
    dialog->ShowDialog();
    frames(kSettle);
    EXPECT_FALSE(notice()) << "the notice lies over the opened dialog";
    frames(kNoticeFrames);
    dialog->HideDialog();
    frames(kSettle);
    auto again = notice();
    ASSERT_TRUE(again) << "the notice is lost";
    EXPECT_EQ(text(again, "Sign/Title"), "Salesman");
    // Once it has been read, a dialog just takes it away.
    frames(150);
    ASSERT_TRUE(again);
    dialog->ShowDialog();
    frames(kSettle);
    dialog->HideDialog();
    frames(kSettle);
    EXPECT_FALSE(notice()) << "a notice already read comes again";
}

}  // namespace
}  // namespace qm::test
