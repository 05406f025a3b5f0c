#pragma once
// Encodes a finished clip to OGG Vorbis and puts it in place in one step, so that a failed bake leaves the
// previous clip untouched.

#include <filesystem>

#include "AudioSamples.h"

namespace bake {

// Encoder quality (the encoder's 0..10 scale): transparent for music played under a game.
constexpr int kOggQuality = 5;

void encodeOgg(const AudioSamples& samples, const std::filesystem::path& work,
               const std::filesystem::path& ogg);

}  // namespace bake
