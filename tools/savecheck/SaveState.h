#pragma once
// The progress a save-check writer stores at frame n, in the game's own keys and stored forms: the diamonds
// and the missions' stars trade one for one, so their sum is the same in every whole frame, and a save that
// held one frame's diamonds with another frame's stars shows at once.

#include <cstdint>
#include <optional>
#include <string>

namespace qm {
class Preferences;
}

namespace savecheck {

struct SaveState {
    static constexpr std::int32_t kMissions = 50;
    static constexpr std::int32_t kStarsEach = 3;
    static constexpr std::int32_t kAllStars = kMissions * kStarsEach;
    static constexpr const char* kFrameKey = "save_check_frame";

    std::int64_t frame = 0;
    std::int32_t diamonds = 0;
    std::int32_t stars = 0;

    // What frame `frame` stores: its stars rise from none to all and start again, its diamonds fall as they
    // rise.
    static SaveState at(std::int64_t frame);
    // Stores this state into `preferences` (not yet written to disk).
    void store(qm::Preferences& preferences) const;
    // The state held in `preferences`, or nothing and the cause when it is not a whole frame's state.
    static std::optional<SaveState> read(const qm::Preferences& preferences, std::string& cause);

    bool operator==(const SaveState&) const = default;
};

}  // namespace savecheck
