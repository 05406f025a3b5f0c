#include "shell/DString.h"

#include "engine/Runtime.h"
#include "platform/WallClock.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr std::size_t kGroupSize = 3;
constexpr int kSecondsPerMinute = 60;
// Far beyond any countdown, and still well inside 64 bits once truncated.
constexpr double kLongestCountdown = 1e15;

}  // namespace

std::string DString::ConvertToMoneyString(std::string_view str) {
    const std::size_t sign = !str.empty() && str.front() == '-' ? 1 : 0;
    const std::string_view digits = str.substr(sign);
    std::string out(str.substr(0, sign));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma before every character that has a whole number of groups after it.
        if (i > 0 && (digits.size() - i) % kGroupSize == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string DString::ConvertString(std::int64_t number) {
    return ConvertToMoneyString(std::to_string(number));
}

std::string DString::ConvertSecondsToMinute(float seconds) {
    const double clamped = seconds > 0 ? std::min<double>(seconds, kLongestCountdown) : 0.0;
    const auto minutes = static_cast<std::int64_t>(clamped / kSecondsPerMinute);
    const auto rest = static_cast<std::int64_t>(std::fmod(clamped, kSecondsPerMinute));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

std::int64_t DString::GetTimeNow() {
    return std::llround(qm::Runtime::clock().now());
}
