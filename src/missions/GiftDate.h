#pragma once
// A day of the calendar as the gifts count it, on the device's local clock: day, month and year, with the
// day of the week and of the year, days added across months and years, and the stored "D-M-YYYY" form.

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

class GiftDate {
  public:
    std::int32_t day = 1;
    std::int32_t month = 1;
    std::int32_t year = 1970;

    static constexpr int kSaturday = 6;
    static constexpr int kSunday = 0;

    // The local date of a broken-down time.
    static GiftDate of(const std::tm& local);
    // "D-M-YYYY" in decimal; nothing unless the three parts read and name a real day.
    static std::optional<GiftDate> parse(std::string_view text);
    std::string text() const;

    // 0 Sunday to 6 Saturday.
    int weekday() const;
    // 1 to 366.
    int dayOfYear() const;
    GiftDate plusDays(int days) const;
    // Days since 1970-01-01.
    std::int64_t serial() const;
    static GiftDate fromSerial(std::int64_t days);
    static bool isReal(std::int32_t day, std::int32_t month, std::int32_t year);

    auto operator<=>(const GiftDate& other) const {
        return std::tuple(year, month, day) <=> std::tuple(other.year, other.month, other.day);
    }
    bool operator==(const GiftDate& other) const = default;
};
