/*
 * Moves the shared frame clock on by one clamped step, from which both the scaled and the unscaled
 * time grow.
 */
#include "engine/Time.h"

#include <algorithm>

namespace qm {

void Time::advance(float seconds) {
    unscaledDelta_ = std::clamp(seconds, 0.0f, kLongestStep);
    delta_ = unscaledDelta_ * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
}

void Time::reset() {
    delta_ = unscaledDelta_ = 0.0f;
    scale_ = 1.0f;
    time_ = unscaledTime_ = 0.0;
    frame_ = 0;
}

}  // namespace qm
