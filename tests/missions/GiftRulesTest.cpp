/*
 * Checks the rules of the daily and weekend gifts: the stored form of the collected days, how many
 * days are open, what each day pays, and when the weekend gift returns. The first tests call the
 * rules directly with fixed dates and texts, so the clock plays no part. The last one goes through
 * the preference store, where unreadable text must be logged and give a calendar with nothing
 * collected.
 */
#include "missions/BoolArrayPreference.h"
#include "missions/DialogDailyGift.h"
#include "missions/DialogSpecialGift.h"
#include "missions/GiftDate.h"
#include "missions/ItemDailyGift.h"
#include "shell/StateTest.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

TEST(GiftRulesTest, TheBoolArrayHasTheStoredForm) {
    std::vector<bool> days(12, false);
    EXPECT_EQ(BoolArrayPreference::encode(days), "AgwAAAAAAA==");
    days[0] = true;
    EXPECT_EQ(BoolArrayPreference::encode(days), "AgwAAAABAA==");
    // The lengths 0, 1, 8, 9 and 13 lie on and around multiples of eight, so whole and partly
    // filled last bytes are both read back.
    for (const std::vector<bool>& flags :
         {std::vector<bool>{}, std::vector<bool>{true}, std::vector<bool>(8, true),
          std::vector<bool>(13, true),
          std::vector<bool>{false, true, true, false, true, false, false, true, true}}) {
        BoolArrayPreference::Fault fault;
        EXPECT_EQ(BoolArrayPreference::decode(BoolArrayPreference::encode(flags), fault), flags);
        EXPECT_EQ(fault, BoolArrayPreference::Fault::None);
    }
}

TEST(GiftRulesTest, AValueThatDoesNotReadIsCorruptOrNotABoolArray) {
    using Fault = BoolArrayPreference::Fault;
    const std::pair<const char*, Fault> cases[] = {
        {"AgwA", Fault::Corrupt},          // shorter than its header
        {"AgwAAAAAAA=", Fault::Corrupt},   // not whole groups
        {"Ag#AAAAAAA==", Fault::Corrupt},  // not the alphabet
        {"AgwAAAA=", Fault::Corrupt},      // twelve entries promised, none there
        {"AwwAAAAAAA==", Fault::NotBoolArray},
        {"", Fault::Corrupt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // The fault starts as None, so each case passes only if decode sets it; the result must be
        // empty as well.
        Fault fault = Fault::None;
        EXPECT_TRUE(BoolArrayPreference::decode(text, fault).empty());
        EXPECT_EQ(fault, expected);
    }
}

TEST(GiftRulesTest, DaysOpenFromTheFirstDayOnTheCalendar) {
    struct Case {
        const char* what;
        int startDay, startYear, today, year, opened;
    };
    // Within a year the count is today minus the start day plus 1, at most 12: 45 - 40 + 1 gives
    // 6, and 53 - 40 + 1 gives 14, cut to 12. A later year opens all and an earlier one leaves a
    // single day. There is no lower limit within the year, so 30 - 40 + 1 stays -9.
    const Case cases[] = {
        {"the first day", 40, 2026, 40, 2026, 1},
        {"five days later", 40, 2026, 45, 2026, 6},
        {"thirteen days later, still twelve", 40, 2026, 53, 2026, 12},
        {"begun on 31 December, the next day opens all", 365, 2025, 1, 2026, 12},
        {"clock set back to an earlier year", 40, 2026, 300, 2025, 1},
        {"clock set back within the year", 40, 2026, 30, 2026, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DialogDailyGift::OpenedDays(c.startDay, c.startYear, c.today, c.year), c.opened);
    }
}

TEST(GiftRulesTest, EachDayHasItsReward) {
    using Kind = ItemDailyGift::Kind;
    EXPECT_EQ(ItemDailyGift::rewardOf(4).kind, Kind::Diamonds);
    EXPECT_EQ(ItemDailyGift::rewardOf(4).value, 2);
    EXPECT_EQ(ItemDailyGift::rewardOf(2).kind, Kind::Booster);
    // For a booster 0 is a real value, so a zero here does not stand for a day without a reward.
    EXPECT_EQ(ItemDailyGift::rewardOf(2).value, 0);
    EXPECT_EQ(ItemDailyGift::rewardOf(7).value, 3);
    EXPECT_EQ(ItemDailyGift::rewardOf(11).kind, Kind::PowerUp);
    EXPECT_EQ(ItemDailyGift::rewardOf(12).value, 8);
    // A tile outside the calendar pays one diamond.
    EXPECT_EQ(ItemDailyGift::rewardOf(0).kind, Kind::Diamonds);
    EXPECT_EQ(ItemDailyGift::rewardOf(13).value, 1);
}

TEST(GiftRulesTest, TheWeekendGiftComesBackOnTheComingMonday) {
    // Saturday moves on two days and Sunday one. The cases cross a month end, a year end and 29
    // February, and the text carries no leading zeros.
    EXPECT_EQ(DialogSpecialGift::nextMonday({30, 1, 2021}).text(), "1-2-2021");   // a Saturday
    EXPECT_EQ(DialogSpecialGift::nextMonday({31, 12, 2023}).text(), "1-1-2024");  // a Sunday
    EXPECT_EQ(DialogSpecialGift::nextMonday({28, 2, 2004}).text(), "1-3-2004");   // a Saturday, leap year
    EXPECT_EQ((GiftDate{30, 1, 2021}).weekday(), GiftDate::kSaturday);
    EXPECT_EQ((GiftDate{31, 12, 2024}).dayOfYear(), 366);
}

TEST(GiftRulesTest, AStoredDateThatDoesNotParseCountsAsTheDefault) {
    // In turn: empty, a day its month does not have, a part missing, a part that is no number, a
    // part too many, and day zero. None may be read in part.
    for (const char* text : {"", "31-2-2024", "1-1", "x-2-2015", "1-2-2021-4", "0-5-2020"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DialogSpecialGift::storedDate(text), (GiftDate{2, 2, 2015}));
    }
    EXPECT_EQ(DialogSpecialGift::storedDate("1-2-2021"), (GiftDate{1, 2, 2021}));
}

TEST(GiftRulesTest, TheStoredDayIsTakenFromItsMidnight) {
    // std::tm counts years from 1900 and months from 0, so month 1 is February and this is
    // midnight on 1-2-2021.
    std::tm at{};
    at.tm_year = 2021 - 1900;
    at.tm_mon = 1;
    at.tm_mday = 1;
    // The comparison is strict: the midnight that begins the stored day is not yet later than it,
    // but one second after it is.
    EXPECT_FALSE(DialogSpecialGift::laterThan(at, {1, 2, 2021}));
    at.tm_sec = 1;
    EXPECT_TRUE(DialogSpecialGift::laterThan(at, {1, 2, 2021}));
    EXPECT_FALSE(DialogSpecialGift::laterThan(at, {2, 2, 2021}));
    // 8 February 2015 still pays the event amount, and the day after pays the usual one.
    EXPECT_EQ(DialogSpecialGift::diamondsOn({8, 2, 2015}), DialogSpecialGift::kEventDiamonds);
    EXPECT_EQ(DialogSpecialGift::diamondsOn({9, 2, 2015}), DialogSpecialGift::kDiamonds);
}

class GiftStoreTest : public StateTest {};

TEST_F(GiftStoreTest, AShortOrCorruptCalendarCountsItsMissingDaysAsUncollected) {
    // Only two entries are stored. Loading keeps them and fills the calendar up to twelve with
    // uncollected days.
    store_.setText(DialogDailyGift::key_data_daily_gift, BoolArrayPreference::encode({true, true}));
    std::vector<bool> expected(12, false);
    expected[0] = expected[1] = true;
    EXPECT_EQ(DialogDailyGift::LoadCollected(), expected);

    expectError("Corrupt preference file for daily_gift_data");
    store_.setText(DialogDailyGift::key_data_daily_gift, "AgwA");
    EXPECT_EQ(DialogDailyGift::LoadCollected(), std::vector<bool>(12, false));
    // Text that reads as another kind of value has its own message, apart from the corrupt one,
    // but the calendar comes back just as empty.
    expectError("daily_gift_data is not a boolean array");
    store_.setText(DialogDailyGift::key_data_daily_gift, "AwwAAAAAAA==");
    EXPECT_EQ(DialogDailyGift::LoadCollected(), std::vector<bool>(12, false));
    // Exactly two errors: the short calendar at the start was filled up without one.
    EXPECT_EQ(errors().size(), 2u);
}

}  // namespace
}  // namespace qm::test
