#pragma once
// The save-check trials. Each runs a number of rounds on fresh or kept user folders and counts what went
// wrong: a relaunch that did not find a whole frame's state, a frame the disk had taken that was gone, or
// a save failure that harmed the earlier save.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace savecheck {

struct Outcome {
    std::string name;
    int rounds = 0;
    std::int64_t framesSaved = 0;
    std::vector<std::string> faults;  // one line each, the first few kept
    int faultCount = 0;

    void fault(const std::string& line);
};

class Trials {
  public:
    Trials(std::filesystem::path self, std::filesystem::path scratch, std::uint64_t seed);

    // Kills a writer at a random moment `rounds` times on one folder, relaunching after each kill.
    Outcome kills(int rounds);
    // Cuts the newest save short, or flips bytes in it, or damages only its backup.
    Outcome damage(int rounds);
    // Lets the disk take only part of a save, as a full disk does, then frees it.
    Outcome fullDisk(int rounds);

  private:
    std::filesystem::path freshFolder(const std::string& name);
    // Saves the frames first..last into `folder` with the game's store.
    void save(const std::filesystem::path& folder, std::int64_t first, std::int64_t last);
    // The frame a relaunch on `folder` finds, or -1 with the cause in `outcome`.
    std::int64_t relaunch(const std::filesystem::path& folder, Outcome& outcome, const std::string& round);
    // One writer killed after `microseconds`; the last frame it reported as saved (0 for none).
    std::int64_t killWriter(const std::filesystem::path& folder, int microseconds);

    std::filesystem::path self_;
    std::filesystem::path scratch_;
    std::mt19937_64 random_;
    int folders_ = 0;
};

}  // namespace savecheck
