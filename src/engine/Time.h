#pragma once
// The frame clock. The game steps 60 times a second whatever the display does; a step is never longer than a
// third of a second. Scaled time stops while the time scale is 0; unscaled time always runs.

#include <cstdint>

namespace qm {

class Time {
  public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kLongestStep = 1.0f / 3.0f;

    static float delta() { return delta_; }
    static float unscaledDelta() { return unscaledDelta_; }
    static float scale() { return scale_; }
    static void setScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static int64_t frame() { return frame_; }

    // Starts the next frame, `seconds` of real time after the last one.
    static void advance(float seconds);
    // Back to the state of a fresh process.
    static void reset();

  private:
    static inline float delta_ = 0.0f;
    static inline float unscaledDelta_ = 0.0f;
    static inline float scale_ = 1.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline int64_t frame_ = 0;
};

}  // namespace qm
