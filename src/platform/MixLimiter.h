#pragma once
// The last stage of the sound mix. Every voice is mixed at a share of full scale (kHeadroom), so that loud
// effects over a tune add up without reaching the mixer's hard limit; this stage brings the mix back to its
// level and bends whatever still comes near full scale under it smoothly, instead of cutting it off.

#include <cstddef>
#include <cstdint>

namespace qm {

class MixLimiter {
  public:
    // The share of full scale a voice at volume 1 is mixed at: two and a half times full scale of voices
    // together still mix without clipping.
    static constexpr float kHeadroom = 0.4f;
    // Up to this share of full scale the mix passes unchanged; above it, it is bent towards kCeiling, which
    // it never passes.
    static constexpr float kKnee = 0.8f;
    static constexpr float kCeiling = 0.98f;

    // One sample of the mix, as a share of full scale, brought back to its level and limited.
    static float shape(float mixed);
    // Mixed signed 16-bit samples, in place.
    static void apply(int16_t* samples, std::size_t count);
};

}  // namespace qm
