#pragma once
// The map's rule for hearts that the wall clock brings back: one is due at the stored due time and one more
// every 600 seconds after it, up to five. The map grants them only while it is shown, for all the time that
// has passed since the due time, and then starts a full period again if the count is still short. Times are
// whole Unix seconds, and every difference is taken in 64 bits.

#include <cstdint>
#include <optional>

class HeartClock {
  public:
    // What one frame of the map does with the hearts.
    struct Step {
        std::int32_t gain = 0;                // hearts to add now
        std::int64_t countdown = 0;           // seconds the label shows; unused while full
        bool full = false;                    // the count is at the most: the label says so
        std::optional<std::int64_t> nextDue;  // the new due time to store, when one is set
    };

    // `heart` the count before the step, `now` and `due` Unix seconds.
    static Step step(std::int32_t heart, std::int64_t now, std::int64_t due);
};
