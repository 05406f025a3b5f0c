#pragma once
// Runs a monkey run as a chain of game processes, one after another on the same user folder: a game that
// asks to end is relaunched, as a player would, until the run's frames are spent. Each game runs in a process
// of its own, so that a crash or a hang is caught here and reported with what the journal last held.

#include <filesystem>
#include <string>

#include "Plan.h"

namespace qm::autoplay {

struct Journal;

class Supervisor {
  public:
    static constexpr double kHangSeconds = 120.0;  // a game process that runs no frame for this long hangs
    static constexpr int kLogTail = 40;            // lines of a crashed game's log that are shown

    explicit Supervisor(Plan plan);

    // Plays the run and prints its summary, or its failure; the exit code: 0 only when every check held.
    int run();

  private:
    // Runs the journal's current game process to its end; false when it crashed, hung or could not start.
    bool runProcess(const std::filesystem::path& logFile);
    // Waits for the process, killing it when it stops running frames; its wait status.
    int await(int pid);
    void explainDeath(int status, const std::filesystem::path& logFile);

    Plan plan_;
    Journal& journal_;
    std::filesystem::path work_;  // the run's temporary folder: the logs, and the user folder unless given
    std::filesystem::path save_;
    bool hung_ = false;
};

}  // namespace qm::autoplay
