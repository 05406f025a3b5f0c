#pragma once
// The save-check writer: a process that relaunches on the user folder like the game, reads the state it left
// and then saves one frame after another, as fast as the disk lets it, until it is killed. After each save
// it reports the frame on standard output, so the killer knows which frames the disk has taken.

#include <filesystem>

namespace savecheck {

// Runs until killed. Returns 2 when the state it found was not a whole frame's.
int runWriter(const std::filesystem::path& folder);

}  // namespace savecheck
