#pragma once
// The mission that one player has reached, the player ("Me") or a friend, with its stored form
// "FB_id-Name-Mission".

#include <optional>
#include <string>
#include <string_view>

class CurrentMission {
  public:
    static constexpr const char* kMe = "Me";

    std::string FB_id;
    std::string Name;
    // The mission number as decimal text.
    std::string Mission;

    CurrentMission() = default;
    CurrentMission(std::string id, std::string name, std::string mission)
        : FB_id(std::move(id)), Name(std::move(name)), Mission(std::move(mission)) {}

    // "Me-User-1". The separators "-" and "," cannot be told apart inside an id or a name, so there each is
    // written as a blank.
    std::string toText() const;
    // Nothing unless the entry has three fields and the mission reads as a signed 16-bit number.
    static std::optional<CurrentMission> parse(std::string_view entry);
    // The mission as a number; 0 when it does not read.
    int missionNumber() const;

    bool operator==(const CurrentMission&) const = default;
};
