#pragma once
// Steps the game one frame at a time for the monkey and checks it after each frame. The game process's share
// of the run ends by throwing Stop: when the run's frames are spent, when the game asks to end, or when a
// check fails (the journal then holds the failure).

#include <cstdint>

namespace qm::autoplay {

struct Journal;
class Watch;

class Frames {
  public:
    struct Stop {};

    Frames(Journal& journal, Watch& watch, std::int64_t lastFrame)
        : journal_(journal), watch_(watch), lastFrame_(lastFrame) {}

    void step(int count = 1);
    // The frame of the whole run that comes next.
    std::int64_t now() const;
    Watch& watch() { return watch_; }

  private:
    [[noreturn]] void fail(const char* cause);

    Journal& journal_;
    Watch& watch_;
    std::int64_t lastFrame_;
};

}  // namespace qm::autoplay
