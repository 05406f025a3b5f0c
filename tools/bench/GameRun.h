#pragma once
// The benchmark's figures of the whole game: a line per scene at its busiest, timed in turns with the floor
// on the same display; the longest frame of a scene change; and the memory the game holds after mission 10
// and after mission 50 of a run that plays each mission's first scene in order.

#include <string>
#include <vector>

namespace qm::bench {

struct GameRunOptions {
    int frames = 600;
    bool memory = true;
    std::string shots;  // a folder for a picture of each scene at its busiest, or empty
};

// Prints the lines; returns false when the game could not start or a scene never arrived.
bool runGameCases(const GameRunOptions& options, const std::vector<std::string>& scenes);

}  // namespace qm::bench
