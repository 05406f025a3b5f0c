/*
 * Plays visits to the map on chosen dates and checks which gift dialog opens and what it pays. A
 * test sets the clock, the saved preferences and the static showGift flags first, then calls
 * arrive(), because the dialogs read them as they start. Preferences and flags outlive the
 * dialogs, so several arrivals in one test act as later visits in the same run. Payments are read
 * from the diamond count, the bought boosters and the stored text.
 */
#include <gtest/gtest.h>

#include "MapDialogsFixture.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "missions/BoolArrayPreference.h"
#include "missions/DialogDailyGift.h"
#include "missions/DialogShop.h"
#include "missions/DialogSpecialGift.h"
#include "missions/ItemDailyGift.h"
#include "missions/MissionPowerUp.h"
#include "platform/WallClock.h"
#include "shell/LoadingStartMenu.h"
#include "ui/Button.h"

namespace qm::test {
namespace {

class GiftDialogTest : public MapDialogsFixture {
  protected:
    // These values are static and would carry over into the next test, so they are put back before
    // the base class takes the runtime down.
    void TearDown() override {
        DialogShop::ResetBoughtItem();
        MissionPowerUp::Reset();
        LoadingStartMenu::showGift = false;
        DialogSpecialGift::showGift = false;
        MapDialogsFixture::TearDown();
    }
    // The device's local clock reads `when` ("YYYY-MM-DDTHH:MM:SS").
    static void setLocal(const char* when) { Runtime::clock().set(double(*WallClock::parseLocal(when))); }
    // The map arrives: both gift dialogs are made afresh and start.
    void arrive() {
        for (const char* name : {"DialogDailyGift", "DialogSpecialGift"})
            if (auto old = holder_->child(name)) {
                // The old dialog is detached before it is destroyed, so a lookup by name under the
                // holder finds only its replacement. On the first arrival there is none to remove.
                old->setParent({});
                old->destroy();
            }
        scenes::missions::placeGiftDialogs(holder_);
        frames(kSettle);
    }
    // Looked up at each call, because arrive() replaces the dialog; a reference kept from before
    // it would point at the old one.
    DialogDailyGift& daily() const { return *holder_->child("DialogDailyGift")->get<DialogDailyGift>(); }
    DialogSpecialGift& weekend() const {
        return *holder_->child("DialogSpecialGift")->get<DialogSpecialGift>();
    }
    // Days count from 1 and the grid's children from 0, so day 4 is child 3.
    Handle<Object> tile(int day) const { return daily().grid->children().at(day - 1); }
    // A day counts as open when its collect button is active.
    bool open(int day) const { return tile(day)->child("ButtonGet")->activeSelf(); }
    bool weekend_shown_ = false;
    // The fault is not looked at; tests compare the decoded flags with a full list of twelve, so a
    // wrong length fails as well.
    std::vector<bool> stored() const {
        BoolArrayPreference::Fault fault;
        return BoolArrayPreference::decode(preferences().getText(DialogDailyGift::key_data_daily_gift),
                                           fault);
    }
};

TEST_F(GiftDialogTest, TheFirstMapVisitStartsTheCalendarAndOpensItOncePerRun) {
    // 31 days of January, 29 of February in a leap year and 5 of March make 65.
    setLocal("2024-03-05T09:00:00");  // a Tuesday, day 65
    // Marks the weekend gift as already shown in this run, which leaves the daily dialog alone on
    // the map.
    DialogSpecialGift::showGift = true;
    LoadingStartMenu::showGift = true;
    arrive();
    EXPECT_EQ(preferences().getInt(DialogDailyGift::key_start_day), 65);
    EXPECT_EQ(preferences().getInt(DialogDailyGift::key_start_year), 2024);
    EXPECT_EQ(preferences().getText(DialogDailyGift::key_data_daily_gift), "AgwAAAAAAA==");
    EXPECT_TRUE(daily().Show);
    EXPECT_TRUE(open(1));
    EXPECT_FALSE(open(2));
    EXPECT_EQ(text(tile(1), "Day"), "Day 1");
    EXPECT_EQ(text(tile(4), "Reward/Label"), "x2");
    daily().HideDialog();
    frames(kSettle);
    arrive();  // the same run: not again
    EXPECT_FALSE(daily().Show);
    // Closing the dialog collected nothing, so day 1 is still waiting even though the dialog does
    // not open by itself again.
    EXPECT_TRUE(DialogDailyGift::hasGift);
}

TEST_F(GiftDialogTest, OnAFirstWeekendArrivalTheWeekendGiftWaitsForTheDailyOne) {
    setLocal("2021-01-30T11:00:00");  // a Saturday, and the first visit of the run
    LoadingStartMenu::showGift = true;
    arrive();
    EXPECT_TRUE(daily().Show);
    EXPECT_FALSE(weekend().Show) << "one gift at a time";
    // No new arrival follows: closing the daily dialog is enough to bring up the weekend one.
    daily().HideDialog();
    frames(kSettle);
    EXPECT_FALSE(daily().Show);
    EXPECT_TRUE(weekend().Show) << "the weekend gift follows once the daily one has closed";
}

TEST_F(GiftDialogTest, EachOpenedDayPaysOnceWithItsReward) {
    // Day 70 of the year, with the calendar started on day 65: 70 - 65 + 1 = 6, so days 1 to 6 are
    // open and day 7 is not.
    setLocal("2024-03-10T09:00:00");
    preferences().setInt(DialogDailyGift::key_start_day, 65);
    preferences().setInt(DialogDailyGift::key_start_year, 2024);
    DialogSpecialGift::showGift = true;
    arrive();
    daily().ShowDialog();
    frames(kSettle);
    ASSERT_TRUE(open(6));
    EXPECT_FALSE(open(7));
    const int diamonds = VariableSystem::diamond;
    auto get = tile(4)->child("ButtonGet")->get<Button>();
    get->click();
    get->click();
    // The third try skips the button and calls the handler itself, so the payment has to be
    // refused there too. All three together add just 2 diamonds.
    tile(4)->get<ItemDailyGift>()->ButtonGet();
    EXPECT_EQ(VariableSystem::diamond, diamonds + 2);
    std::vector<bool> expected(12, false);
    // Index 3 is day 4.
    expected[3] = true;
    EXPECT_EQ(stored(), expected);
    EXPECT_TRUE(tile(4)->child("Finish")->activeSelf());
    tile(2)->child("ButtonGet")->get<Button>()->click();
    // Day 2 pays with a booster, so the diamonds stay where day 4 left them.
    EXPECT_TRUE(DialogShop::BoughtItem[0]);
    EXPECT_EQ(VariableSystem::diamond, diamonds + 2);
}

TEST_F(GiftDialogTest, ACorruptCalendarCountsItsDaysAsUncollected) {
    expectError("Corrupt preference file for daily_gift_data");
    setLocal("2024-03-07T09:00:00");
    preferences().setInt(DialogDailyGift::key_start_day, 65);
    preferences().setInt(DialogDailyGift::key_start_year, 2024);
    // Shorter than the text a new calendar stores. The error is expected before arrive(), which is
    // when the text is read.
    preferences().setText(DialogDailyGift::key_data_daily_gift, "AgwA");
    DialogSpecialGift::showGift = true;
    arrive();
    EXPECT_TRUE(DialogDailyGift::hasGift);
    EXPECT_TRUE(open(3));
    tile(3)->get<ItemDailyGift>()->ButtonGet();
    std::vector<bool> expected(12, false);
    // Collecting day 3 writes a complete list of twelve again, with only that day marked.
    expected[2] = true;
    EXPECT_EQ(stored(), expected);
}

TEST_F(GiftDialogTest, AClockSetBackBeforeDayOneOpensNothing) {
    // Day 61 against a start on day 65 gives 61 - 65 + 1 = -3, so not even day 1 has been reached.
    // The flag that lets the dialog open is set, which leaves the date as the reason it stays
    // shut.
    setLocal("2024-03-01T09:00:00");
    preferences().setInt(DialogDailyGift::key_start_day, 65);
    preferences().setInt(DialogDailyGift::key_start_year, 2024);
    LoadingStartMenu::showGift = true;
    DialogSpecialGift::showGift = true;
    arrive();
    EXPECT_FALSE(DialogDailyGift::hasGift);
    EXPECT_FALSE(daily().Show);
    EXPECT_FALSE(open(1));
}

TEST_F(GiftDialogTest, TheWeekendGiftPaysOncePerWeekend) {
    setLocal("2021-01-30T11:00:00");  // a Saturday
    arrive();
    ASSERT_TRUE(weekend().Show);
    EXPECT_EQ(weekend().txt_Diamond->text(), "10");
    EXPECT_EQ(weekend().info->text(), "");
    const int diamonds = VariableSystem::diamond;
    auto get = weekend().bgMain->child("ButtonGet")->get<Button>();
    get->click();
    get->click();
    // Called past the button, as a third try; the total must still be 10.
    weekend().getGift();
    EXPECT_EQ(VariableSystem::diamond, diamonds + 10);
    EXPECT_EQ(preferences().getText(DialogSpecialGift::kKey), "1-2-2021");
    // The test never hides the dialog: collecting closes it.
    frames(kSettle);
    EXPECT_FALSE(weekend().Show);

    setLocal("2021-01-31T18:00:00");  // the Sunday after: taken
    arrive();
    EXPECT_FALSE(weekend().Show);
    // The test resets nothing between arrivals, so the new date alone makes the gift available
    // again.
    setLocal("2021-02-06T08:00:00");  // the next Saturday
    arrive();
    EXPECT_TRUE(weekend().Show);
}

TEST_F(GiftDialogTest, BeforeTheEventsEndTheGiftPaysFiftyWithItsNotice) {
    setLocal("2015-02-07T11:00:00");  // the last Saturday of the event
    arrive();
    ASSERT_TRUE(weekend().Show);
    // Five times the 10 diamonds paid on the later dates.
    EXPECT_EQ(weekend().txt_Diamond->text(), "50");
    EXPECT_NE(weekend().info->text(), "");
}

TEST_F(GiftDialogTest, AWeekdayPreviewHasNoCollectButtonAndComesOncePerRun) {
    setLocal("2024-03-05T09:00:00");
    // On a weekday the preview comes by chance, so seeds are tried until one shows it. The flag is
    // cleared each round, since a set flag would keep the preview away.
    for (std::uint64_t seed = 1; seed < 200 && !weekend_shown_; ++seed) {
        Random::seed(seed);
        DialogSpecialGift::showGift = false;
        arrive();
        weekend_shown_ = weekend().Show;
    }
    ASSERT_TRUE(weekend_shown_);
    EXPECT_FALSE(weekend().bgMain->child("ButtonGet")->activeSelf());
    EXPECT_EQ(weekend().info->text(), "Come back on Saturday or Sunday to collect it!")
        << "in place of the button";
    const int diamonds = VariableSystem::diamond;
    // With no button to press, the handler is called directly; on a weekday it must pay nothing.
    weekend().getGift();
    EXPECT_EQ(VariableSystem::diamond, diamonds);
    weekend().HideDialog();
    frames(kSettle);
    EXPECT_TRUE(DialogSpecialGift::showGift);
    // The flag is left set this time, and the same weekday brings no second preview.
    arrive();
    EXPECT_FALSE(weekend().Show);
}

}  // namespace
}  // namespace qm::test
