#pragma once
// Bakes one sound-effect recipe: each voice rendered by the effect renderer, mixed at its start time,
// trimmed, faded at both ends, brought to the loudness shared by all effects and encoded.

#include <filesystem>
#include <string>

namespace bake {

// The loudness that every effect is brought to, in dBFS (before its recipe's own level).
constexpr double kEffectLoudnessDb = -16.0;

// What the effect bake depends on besides the recipe: tool versions and levels.
std::string effectSettings();

// Throws std::runtime_error (or ToolError) with the cause when the recipe cannot be baked.
void bakeEffect(const std::filesystem::path& recipe, const std::filesystem::path& ogg,
                const std::filesystem::path& work);

}  // namespace bake
