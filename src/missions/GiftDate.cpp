/*
 * Converts between calendar dates and a running count of days, so that adding days, the weekday
 * and the day of the year become plain arithmetic on serial(). parse() lets through only dates
 * that isReal() accepts.
 */
#include "missions/GiftDate.h"

#include "shell/SavedText.h"

#include <fmt/format.h>

namespace {

constexpr int kTmYearBase = 1900;
constexpr int kDaysInWeek = 7;
constexpr int kThursday = 4;  // 1970-01-01

bool leap(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(std::int32_t month, std::int32_t year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1 to 12; isReal() tests that before calling.
    return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

}  // namespace

GiftDate GiftDate::of(const std::tm& local) {
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + kTmYearBase};
}

bool GiftDate::isReal(std::int32_t day, std::int32_t month, std::int32_t year) {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(month, year);
}

std::optional<GiftDate> GiftDate::parse(std::string_view text) {
    const auto parts = SavedText::split(text, '-');
    if (parts.size() != 3) return std::nullopt;
    const auto day = SavedText::number<std::int32_t>(parts[0]);
    const auto month = SavedText::number<std::int32_t>(parts[1]);
    const auto year = SavedText::number<std::int32_t>(parts[2]);
    // The empty parts are ruled out before being dereferenced. "29-2-2016" passes, "29-2-2015"
    // does not.
    if (!day || !month || !year || !isReal(*day, *month, *year)) return std::nullopt;
    return GiftDate{*day, *month, *year};
}

std::string GiftDate::text() const {
    return fmt::format("{}-{}-{}", day, month, year);
}

// Days from civil: the proleptic Gregorian calendar counted in 400-year eras of 146097 days.
std::int64_t GiftDate::serial() const {
    // Years are counted from March, which puts the leap day last: 2-2-2015 belongs to year 2014,
    // day 338 counted from 0, and its serial is 16468.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

GiftDate GiftDate::fromSerial(std::int64_t days) {
    // Moves day 0 from 1970-01-01 back to 1 March of year 0, where an era begins.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<std::int32_t>(doy - (153 * mp + 2) / 5 + 1);
    // mp runs from 0 for March to 11 for February, so 10 and 11 become January and February of the
    // next year.
    const auto month = static_cast<std::int32_t>(mp < 10 ? mp + 3 : mp - 9);
    const auto year = static_cast<std::int32_t>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {day, month, year};
}

int GiftDate::weekday() const {
    const std::int64_t s = serial();
    // The added week keeps the remainder positive before 1970: serial -1 gives (-1 + 7 + 4) % 7 =
    // 3, a Wednesday.
    return static_cast<int>(((s % kDaysInWeek) + kDaysInWeek + kThursday) % kDaysInWeek);
}

int GiftDate::dayOfYear() const {
    return static_cast<int>(serial() - GiftDate{1, 1, year}.serial()) + 1;
}

GiftDate GiftDate::plusDays(int days) const {
    // Negative `days` go back; 28-2-2015 plus 1 is 1-3-2015.
    return fromSerial(serial() + days);
}
