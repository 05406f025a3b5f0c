/*
 * Puts the end-of-mission windows and the map's windows on screen in English and then Vietnamese
 * and checks in each state that the captions fit. Pictures are shot only when LookCheck::display()
 * yields a display; the caption checks run either way. Each round chooses the language first,
 * places or reuses the windows, sets the static game state they read, lets the animations run, and
 * removes its copies so the next round starts afresh. Much of that state is static and outlives a
 * window, so it is set back by hand between states.
 */
#include <gtest/gtest.h>

#include "LookCheck.h"
#include "MapDialogsFixture.h"
#include "MissionEndFixture.h"
#include "missions/AchievementInGameControl.h"
#include "missions/BoolArrayPreference.h"
#include "missions/DialogDailyGift.h"
#include "missions/DialogSpecialGift.h"
#include "missions/ItemAchievement.h"
#include "platform/WallClock.h"
#include "shell/LoadingStartMenu.h"

namespace qm::test {
namespace {

constexpr glm::vec3 kGrass{0.47f, 0.73f, 0.27f};
constexpr const char* kLanguages[] = {"English", "Vietnamese"};

// SelectLanguage takes no argument, so the language has to be in VariableSystem before the call.
void useLanguage(const char* language) {
    VariableSystem::language = language;
    MissionControl::SelectLanguage();
}

// The end of a mission in both languages: checklist, finish-now question, a won and a lost result.
class MissionEndLookTest : public MissionEndFixture {
  protected:
    void SetUp() override {
        MissionEndFixture::SetUp();
        cameras_.ui->get<Camera>()->setClearColor(kGrass);
        // A third row beside the base fixture's two. meetTargets() doesn't cover it, so a test
        // that wants a win has to raise money_ itself.
        checklist().AddItemTask("Earned 3,000 $", money_);
    }
    RenderView view() const { return cameras_.ui->get<Camera>()->view(); }
    std::shared_ptr<CountTarget> money_ = std::make_shared<CountTarget>(3'000);
};

TEST_F(MissionEndLookTest, ChecklistQuestionAndResultInBothLanguages) {
    auto display = LookCheck::display();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        useLanguage(language);
        // Each language plays its own mission end; the first one's result has gone by the second.
        if (!resultObject()) scenes::missions::placeMissionEndDialogs(cameras_.uiRoot);
        // The lost result of the previous round left this set, and the question doesn't open in a
        // mission that has ended.
        CommonObjectScript::isEndGame = false;
        // Marks the one chance to ask as spent, so the question opens only through the ShowDialog
        // call below and not over the checklist.
        checklist().checkShowAskResult = true;
        CommonObjectScript::dollar = 1'450;
        // From the second language on, harvest_ and money_ still hold their met values, so this
        // row alone is short, at 2 of 3.
        sell_->currentNumber = 2;
        frames(2);
        checklist().Show();
        frames(kSettle);
        LookCheck::expectCaptionsFit(checklist().object(), view());
        if (display) LookCheck::shoot(*display, std::string("checklist-") + language);
        checklist().HideButton();
        frames(kSettle);

        question().ShowDialog();
        frames(kSettle);
        LookCheck::expectCaptionsFit(question().object(), view());
        if (display) LookCheck::shoot(*display, std::string("finish-now-") + language);
        question().HideDialog();
        frames(kSettle);

        meetTargets();
        // 4,210 passes the row's 3,000, and the 2,450 dollars below pass the third star's 2,000.
        money_->currentNumber = 4'210;
        CommonObjectScript::dollar = 2'450;
        CommonObjectScript::rewardCustomerRate = 2;
        frames(2);
        DialogResult::ShowResult();
        // Twice kSettle: the body opens first, and only then do the stars drop in one by one.
        frames(120);
        LookCheck::expectCaptionsFit(result().object(), view());
        if (display) LookCheck::shoot(*display, std::string("result-win-") + language);

        // Leaving would load the map; the next result comes from a fresh copy instead.
        resultObject()->destroy();
        // result() finds its object by name, so the old copy has to be gone before the next one is
        // placed.
        frames(1);
        // An open result stops the clock, and destroying it directly skips the way out through the
        // map.
        Time::setScale(1.0f);
        // One sale of three loses the mission, though the other rows are still met and the dollars
        // would be enough for three stars.
        sell_->currentNumber = 1;
        scenes::missions::placeMissionEndDialogs(cameras_.uiRoot);
        CommonObjectScript::isEndGame = false;
        frames(2);
        DialogResult::ShowResult();
        frames(120);
        LookCheck::expectCaptionsFit(result().object(), view());
        if (display) LookCheck::shoot(*display, std::string("result-lost-") + language);
        resultObject()->destroy();
        frames(1);
        Time::setScale(1.0f);
    }
}

TEST_F(MissionEndLookTest, FireworksAtTheirBurst) {
    auto display = LookCheck::display();
    // No captions are checked here, so without a display the test would have nothing to show.
    if (!display) GTEST_SKIP();
    meetTargets();
    CommonObjectScript::dollar = 3'000;
    frames(2);
    DialogResult::ShowResult();
    frames(100);
    LookCheck::shoot(*display, "result-fireworks");
}

// The map's dialogs in both languages: achievements, the notice, the daily gift and the weekend gift.
class MapDialogsLookTest : public MapDialogsFixture {
  protected:
    void SetUp() override {
        MapDialogsFixture::SetUp();
        cameras_.ui->get<Camera>()->setClearColor(kGrass);
    }
    void TearDown() override {
        // Both marks are static and would carry over into the next test of the same process.
        LoadingStartMenu::showGift = false;
        DialogSpecialGift::showGift = false;
        MapDialogsFixture::TearDown();
    }
    RenderView view() const { return cameras_.ui->get<Camera>()->view(); }
};

TEST_F(MapDialogsLookTest, AchievementsAndNoticeInBothLanguages) {
    auto display = LookCheck::display();
    // Set once ahead of the loop, so both languages show the same records.
    DataCache::ReplaceAchievementCache(2, 12, -1);
    DataCache::ReplaceAchievementCache(4, 3, 2);
    DataCache::ReplaceAchievementCache(5, 40, -1);
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        useLanguage(language);
        auto dialog = placeAchievements();
        frames(1);
        achievements().ShowDialog();
        frames(kSettle);
        LookCheck::expectCaptionsFit(*dialog, view());
        if (display) LookCheck::shoot(*display, std::string("achievements-") + language);
        achievements().HideDialog();
        frames(kSettle);
        dialog->destroy();

        auto holder = Templates::instantiate(scenes::missions::kNoticeTemplate);
        // The title comes from the same field in both languages; only the detail has a Vietnamese
        // one.
        const Achievement& level = DialogAchievement::arrGroupAchievement.at(10).at(0);
        AchievementInGameControl::achiFinish = {
            true, level.Title, VariableSystem::isVietnamese() ? level.Detail_Vi : level.Detail};
        frames(45);
        LookCheck::expectCaptionsFit(*holder, view());
        if (display) LookCheck::shoot(*display, std::string("notice-") + language);
        holder->destroy();
        frames(1);
    }
}

TEST_F(MapDialogsLookTest, GiftsInBothLanguages) {
    auto display = LookCheck::display();
    Runtime::clock().set(double(*WallClock::parseLocal("2024-03-09T10:00:00")));  // a Saturday, day 69
    // Day 63 is six days before the clock's day 69. The year is saved beside it, as a day number
    // alone comes round again each year.
    preferences().setInt(DialogDailyGift::key_start_day, 63);
    preferences().setInt(DialogDailyGift::key_start_year, 2024);
    std::vector<bool> collected(12, false);
    // Entry 3 stays false between set ones, so the dialog has a gap to show as well as an unbroken
    // run.
    collected[0] = collected[1] = collected[2] = collected[4] = true;
    BoolArrayPreference::SetBoolArray(DialogDailyGift::key_data_daily_gift, collected);
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        useLanguage(language);
        LoadingStartMenu::showGift = true;
        scenes::missions::placeGiftDialogs(holder_);
        frames(kSettle);
        auto daily = holder_->child("DialogDailyGift");
        auto weekend = holder_->child("DialogSpecialGift");
        // Both dialogs hang in the same holder, so one is hidden while the other is checked and
        // shot.
        weekend->setActive(false);
        LookCheck::expectCaptionsFit(*daily, view());
        if (display) LookCheck::shoot(*display, std::string("daily-gift-") + language);
        weekend->setActive(true);
        daily->setActive(false);
        frames(2);
        LookCheck::expectCaptionsFit(*weekend, view());
        if (display) LookCheck::shoot(*display, std::string("weekend-gift-") + language);
        for (auto made : {daily, weekend}) {
            // The next round looks its dialogs up by name under the holder; once detached, the old
            // pair can't be found in their place.
            made->setParent({});
            made->destroy();
        }
        frames(1);
    }
}

}  // namespace
}  // namespace qm::test
