#include "Style.h"

namespace qm::autoplay {
namespace {

constexpr int kKeenGap = Style::kFramesPerSecond / 2;        // two taps a second
constexpr int kCasualGap = Style::kFramesPerSecond * 3 / 2;  // one tap in 1.5 s
constexpr int kCasualNotice = Style::kFramesPerSecond * 3;   // a new screen is looked at for 3 s first
constexpr int kKeenNotice = Style::kFramesPerSecond / 4;
constexpr int kTries = 3;

}  // namespace

std::optional<Style> Style::named(const std::string& name) {
    if (name == "keen") return Style{name, kKeenGap, kKeenNotice, kTries, true, true};
    if (name == "casual") return Style{name, kCasualGap, kCasualNotice, kTries, true, false};
    if (name == "idle") return Style{name, kCasualGap, kCasualNotice, 1, false, false};
    return std::nullopt;
}

}  // namespace qm::autoplay
