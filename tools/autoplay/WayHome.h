#pragma once
// The dead-end check. The map is where every way out of a mission, dialog or menu leads; when the monkey has
// not seen it for a long stretch, this tries to get back the way a player would (close what is open, pause
// and quit, start from the menu, the back key) and fails the run when that does not reach it.

#include <cstdint>
#include <string>

namespace qm::autoplay {

class Frames;
class Gestures;
struct Journal;

class WayHome {
  public:
    static constexpr std::int64_t kLongestAway = 30000;  // frames without the map before trying to get back
    static constexpr int kRounds = 24;                   // presses tried before the map is called unreachable
    static constexpr int kRoundFrames = 90;              // frames left for each press to take effect
    static constexpr int kLoadFrames = 1200;             // frames a scene may take to show
    static constexpr int kBackEvery = 3;                 // every third round presses back whatever is shown

    WayHome(Frames& frames, Gestures& gestures, Journal& journal)
        : frames_(frames), gestures_(gestures), journal_(journal) {}

    bool overdue() const;
    // Gets back to the map, or fails the run (throwing Frames::Stop) when it cannot.
    void findMap();

  private:
    bool onMap() const;
    void waitForScene();
    // One press towards the map: a known way home when one is shown, else the back key. Says what it did.
    std::string press(int round);

    Frames& frames_;
    Gestures& gestures_;
    Journal& journal_;
};

}  // namespace qm::autoplay
