#pragma once
// What one monkey run is asked to do, from the command line, and the seeds and start time that each of its
// game processes takes from it, so that the same command plays the same run again.

#include <cstdint>
#include <filesystem>
#include <string>

namespace qm::autoplay {

struct Plan {
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    std::filesystem::path save;  // the user folder; empty: a temporary one, removed after a run that held

    // The seed of the game and of the monkey in game process `segment` (0 first).
    std::uint64_t segmentSeed(std::int64_t segment) const;
    // The local time at which the first game process starts: a date and hour that the seed chooses, so
    // that runs meet different days of the week, gift days and hours.
    std::string firstStartTime() const;
    // The command that plays this run again up to `frame`.
    std::string replayCommand(std::int64_t frame) const;
};

// "YYYY-MM-DDTHH:MM:SS" in local time for Unix seconds, as the game's start time is written.
std::string localTimeText(std::int64_t unixSeconds);

}  // namespace qm::autoplay
