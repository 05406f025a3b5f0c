#pragma once
// One game process of a monkey run: prepares the user folder (in the first), starts the game headless with
// the process's seed and start time, lets the monkey play until the run's frames are spent, the game asks to
// end or a check fails, and closes the game as its window's close would. Everything it finds goes into the
// journal; its own output and the game's log go to `logFile`.

#include <filesystem>

namespace qm::autoplay {

struct Journal;
struct Plan;

class GameProcess {
  public:
    GameProcess(const Plan& plan, Journal& journal, std::filesystem::path save)
        : plan_(plan), journal_(journal), save_(std::move(save)) {}

    // The exit code of the process: 0 when the journal tells how it ended.
    int run(const std::filesystem::path& logFile);

  private:
    bool start();
    void play();
    void close();

    const Plan& plan_;
    Journal& journal_;
    std::filesystem::path save_;
};

}  // namespace qm::autoplay
