/*
 * Scales each sample back up by kHeadroom and bends the loud ones with tanh.
 */
#include "platform/MixLimiter.h"

#include <cmath>

namespace qm {

float MixLimiter::shape(float mixed) {
    const float level = mixed / kHeadroom;
    const float size = std::fabs(level);
    if (size <= kKnee) return level;
    constexpr float kRoom = kCeiling - kKnee;
    // The curve leaves the knee at slope 1, so no kink is heard: mixed 0.4 is level 1.0 and gives
    // about 0.945.
    return std::copysign(kKnee + kRoom * std::tanh((size - kKnee) / kRoom), level);
}

void MixLimiter::apply(int16_t* samples, std::size_t count) {
    constexpr float kFull = 32768.0f;
    constexpr float kTop = 32767.0f;
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::lround(shape(static_cast<float>(samples[i]) / kFull) * kTop));
}

}  // namespace qm
