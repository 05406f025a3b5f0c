/*
 * Derives the seeds and the start time of a run from its one seed by hashing, with no generator
 * state kept, so the values for any game process can be computed alone and in any order.
 */
#include "Plan.h"

#include <fmt/format.h>

#include "platform/WallClock.h"

namespace qm::autoplay {
namespace {

constexpr const char* kEarliestStart = "2026-01-05T06:00:00";
constexpr std::int64_t kStartDays = 400;  // first starts spread over this many days
constexpr std::int64_t kDaySeconds = 24 * 3600;
constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kReplaySlack = 60;  // frames past the failing one, so that a replay reaches it

}  // namespace

std::uint64_t Plan::segmentSeed(std::int64_t segment) const {
    std::uint64_t z = seed * 0x9e3779b97f4a7c15ULL + std::uint64_t(segment) + 1;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::string Plan::firstStartTime() const {
    const std::int64_t earliest = *WallClock::parseLocal(kEarliestStart);
    // Segment -1 belongs to no game process, so the start time does not share its number with any
    // of their seeds.
    const std::uint64_t pick = segmentSeed(-1);
    const auto day = std::int64_t(pick % kStartDays);
    // Dividing first drops the part that chose the day: a pick of 12345 gives day 345 and, from
    // 12345 / 400 = 30, hour 6.
    const auto hour = std::int64_t((pick / kStartDays) % 24);
    return localTimeText(earliest + day * kDaySeconds + hour * kHourSeconds);
}

std::string Plan::replayCommand(std::int64_t frame) const {
    return fmt::format("quillmoor-autoplay --player monkey --seed {} --frames {}", seed,
                       frame + kReplaySlack);
}

std::string localTimeText(std::int64_t unixSeconds) {
    const std::tm at = WallClock::toLocal(unixSeconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday,
                       at.tm_hour, at.tm_min, at.tm_sec);
}

}  // namespace qm::autoplay
