/*
 * Works out from a heart count and two times what has been earned since the due time, changing
 * nothing itself: the caller gets the result as a Step.
 */
#include "missions/HeartClock.h"

#include "shell/AudioControl.h"

#include <algorithm>

HeartClock::Step HeartClock::step(std::int32_t heart, std::int64_t now, std::int64_t due) {
    constexpr std::int32_t kMost = AudioControl::kMostHearts;
    constexpr std::int64_t kPeriod = AudioControl::max_time_receive_heat;
    Step made;
    if (heart >= kMost) {
        made.full = true;
        return made;
    }
    const std::int64_t late = now - due;
    // The due moment itself still counts as waiting, with a countdown of 0.
    if (late <= 0) {
        made.countdown = -late;
        return made;
    }
    // One heart came due at `due` and one more at every full period after it.
    const std::int64_t cameDue = late / kPeriod + 1;
    // Two and a half periods late means three hearts, cut to the free places; taking the minimum
    // in 64 bits keeps a long absence from overflowing the narrower gain.
    made.gain = static_cast<std::int32_t>(std::min<std::int64_t>(cameDue, kMost - heart));
    made.countdown = kPeriod - late % kPeriod;
    if (std::min(heart + made.gain, kMost) < kMost) made.nextDue = now + kPeriod;
    return made;
}
