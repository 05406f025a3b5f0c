#pragma once
// How a campaign player plays: how often it may tap, how long it takes to notice that another scene or popup
// is shown, how many tries it gives a mission, and whether it plays at all once the tutorial is over.

#include <optional>
#include <string>

namespace qm::autoplay {

struct Style {
    static constexpr int kFramesPerSecond = 60;

    std::string name;
    int tapGap = 0;       // frames from one tap to the next, at least
    int noticeDelay = 0;  // frames a new scene or popup stands before the player acts on it
    int tries = 0;        // tries a mission gets before it is skipped
    bool plays = true;    // false: follows the tutorial, then only waits for the days to run out
    bool greedy = true;   // plays on for the money stars instead of finishing once the targets are met

    // keen, casual or idle; nothing for another name.
    static std::optional<Style> named(const std::string& name);
};

}  // namespace qm::autoplay
