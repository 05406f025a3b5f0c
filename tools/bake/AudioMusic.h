#pragma once
// Bakes one score into a looping music clip: score compiler, then the synthesiser with the General MIDI
// soundfont, then the synthesiser's ring-out folded onto the start, then levelled and encoded.

#include <filesystem>
#include <string>

namespace bake {

// The loudness and peak ceiling of music, in dBFS: quieter than effects, since it plays under the game.
constexpr double kMusicLoudnessDb = -19.0;
constexpr double kPeakCeilingDb = -1.5;  // under -1 dBFS after encoding, which can add a few tenths
constexpr int kSampleRate = 44100;

// The soundfont that renders the scores; throws std::runtime_error when none is installed.
std::filesystem::path findSoundfont();

// What the music bake depends on besides the score: tool versions and the soundfont.
std::string musicSettings(const std::filesystem::path& soundfont);

// Throws std::runtime_error (or ToolError) with the cause when the score cannot be baked.
void bakeMusic(const std::filesystem::path& score, const std::filesystem::path& ogg,
               const std::filesystem::path& work, const std::filesystem::path& soundfont);

}  // namespace bake
