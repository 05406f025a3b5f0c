#pragma once
// Prepares a user folder in which everything is open: the first fifty missions played with three stars, their
// tutorials done, diamonds to spend and full hearts. The seed picks the language, so that both sets of texts
// are played, and the mission the player stands at.

#include <cstdint>
#include <filesystem>
#include <string>

namespace qm::tools {

class EverythingOpen {
  public:
    static constexpr int kOpenMissions = 50;
    static constexpr std::int32_t kDiamonds = 100000;
    static constexpr std::int32_t kHearts = 5;
    static constexpr int kStars = 3;

    // Writes the state into the folder's preferences, keeping whatever else they hold; false when the file
    // cannot be written (the log says why).
    static bool prepare(const std::filesystem::path& folder, std::uint64_t seed);
    // The saved text that marks every mission's tutorial as done.
    static std::string everyTutorialDone();
};

}  // namespace qm::tools
