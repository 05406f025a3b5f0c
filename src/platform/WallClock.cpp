/*
 * Reads either the system clock or a stored number and adds `shift_` to both. The other readings
 * go through `now`, so a mode change or a shift reaches them all.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace qm {

namespace {

double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

double WallClock::now() const {
    return (fixed_ ? fixedNow_ : systemNow()) + shift_;
}

std::int64_t WallClock::nowSeconds() const {
    // Rounds down, also before 1970: -0.5 gives -1, where a bare cast would give 0.
    return static_cast<std::int64_t>(std::floor(now()));
}

std::tm WallClock::localTime() const {
    return toLocal(nowSeconds());
}

void WallClock::set(double unixSeconds) {
    fixed_ = true;
    fixedNow_ = unixSeconds;
    // Drops earlier shifts, so the clock reads exactly `unixSeconds`.
    shift_ = 0;
}

void WallClock::advance(double seconds) {
    if (fixed_ && seconds > 0) fixedNow_ += seconds;
}

void WallClock::shift(double seconds) {
    shift_ += seconds;
}

void WallClock::useReal() {
    fixed_ = false;
    shift_ = 0;
}

std::optional<std::int64_t> WallClock::parseLocal(std::string_view text) {
    constexpr std::size_t kLength = 19;  // YYYY-MM-DDTHH:MM:SS
    if (text.size() != kLength) return std::nullopt;
    const std::string owned(text);
    std::tm tm{};
    char sep = 0;
    int consumed = 0;
    // `%n` is not counted in the result, hence 7. It catches short fields with a tail:
    // `2024-3-5T10:20:30xx` has 19 characters but matches only 17.
    if (std::sscanf(owned.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &sep,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &consumed) != 7 ||
        consumed != static_cast<int>(kLength) || (sep != 'T' && sep != ' ')) {
        return std::nullopt;
    }
    // `mktime` rewrites its argument, so the typed fields are kept for the comparison.
    const std::tm asked = tm;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // Lets the time zone rules decide whether summer time applies.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime folds 31 February into March: refuse dates that are not on the calendar.
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != asked.tm_mday || tm.tm_mon != asked.tm_mon - 1 ||
        tm.tm_min != asked.tm_min || tm.tm_sec != asked.tm_sec) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(t);
}

std::tm WallClock::toLocal(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace qm
