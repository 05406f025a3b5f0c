#pragma once
// A developer's shortcut into a mission before the mission map exists: with the setting "developerKeys" on,
// the key F reads the mission in play (mission 1 when none is chosen) and opens its start scene through the
// loading overlay, with its tutorial counted as done for this run so that the day clock runs.

#include <cstdint>

class FrameDeveloperKeys {
  public:
    static constexpr const char* kKey = "F";

    // Called once a frame by the frame's registration.
    static void step();
    // Starts mission `mission` as the key does; false when its file does not read.
    static bool startMission(int mission);

  private:
    static inline std::int64_t lastFrame_ = -1;
};
