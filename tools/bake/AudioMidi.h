#pragma once
// Reads how long a compiled score lasts, so that the rendered music can be cut to exactly its loop.

#include <filesystem>

namespace bake {

// The length in seconds of a standard MIDI file: the end of its longest track, rounded to the nearest quarter
// note (the compiler ends tracks a few ticks past the last bar line), timed through the file's tempo changes.
// Throws std::runtime_error for a file that is not a well-formed MIDI file.
double midiLoopSeconds(const std::filesystem::path& file);

}  // namespace bake
