#pragma once
// One player's current mission as the score server and the saved list know it: id, display name and the
// mission number as decimal text.

#include <string>

class CurrentMission {
  public:
    std::string FB_id;
    std::string Name;
    std::string Mission;

    CurrentMission() = default;
    CurrentMission(std::string id, std::string name, std::string mission)
        : FB_id(std::move(id)), Name(std::move(name)), Mission(std::move(mission)) {}
};
