#pragma once
// The mission's target lines that are not met, in short, for the game's log at the end of a try: what a
// lost mission still lacked.

#include <string>

namespace qm::autoplay {

class Checklist {
  public:
    // "money 1900/2500, spins 1/2, ..." or "none".
    static std::string unmet();
};

}  // namespace qm::autoplay
