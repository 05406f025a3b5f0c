#pragma once
// Text forms of numbers and times: money with thousands separators, seconds as minutes and seconds, and the
// wall-clock time in whole Unix seconds. Also the tags that mark the social network's life requests.

#include <cstdint>
#include <string>
#include <string_view>

class DString {
  public:
    static constexpr const char* DATA_SEND_LIFE = "SendLife";
    static constexpr const char* DATA_ASK_LIFE = "AskLife";

    // "1234567" gives "1,234,567". A leading minus sign is not counted: "-1234" gives "-1,234".
    static std::string ConvertToMoneyString(std::string_view str);
    static std::string ConvertString(std::int64_t number);
    // "MM:SS" of whole minutes and whole seconds; 75.9 gives "01:15". Below zero (or not a number) is
    // "00:00".
    static std::string ConvertSecondsToMinute(float seconds);
    // Whole seconds since 1970-01-01 00:00 UTC, rounded to the nearest, from the game's wall clock.
    static std::int64_t GetTimeNow();
};
