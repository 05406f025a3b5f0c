#pragma once
// One mission's saved progress: its best score and stars and whether it can be played, with its stored form
// "Mission-Score-Star-Open".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class MissionDataSave {
  public:
    std::int32_t Mission = 0;
    std::int64_t Score = 0;
    std::int32_t Star = 0;
    std::int32_t Open = 0;

    MissionDataSave() = default;
    MissionDataSave(std::int32_t mission, std::int64_t score, std::int32_t star, std::int32_t open)
        : Mission(mission), Score(score), Star(star), Open(open) {}

    // "1-2500-2-1", without the comma that follows each entry.
    std::string toText() const;
    // Nothing unless the entry has the four fields and each reads: the mission, stars and open flag as
    // unsigned 16-bit numbers, the score as an unsigned 32-bit one.
    static std::optional<MissionDataSave> parse(std::string_view entry);

    bool operator==(const MissionDataSave&) const = default;
};
