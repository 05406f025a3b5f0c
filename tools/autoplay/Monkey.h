#pragma once
// The monkey player: one weighted random action at a time. Most taps go to something that a tap would reach
// (read off the screen), some anywhere, some as quick clicks that go down and up within a frame; it also
// double-taps, holds, drags, presses back, comes back from the background, moves the wall clock and waits.
// Each action is written to the journal before it runs, so a failure in the middle of one names it.

#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <string>

#include "Journal.h"

namespace qm::autoplay {

class Frames;
class Gestures;

class Monkey {
  public:
    // Weights of the actions, in ActionKind's order.
    static constexpr int kWeights[Journal::kKinds] = {
        40,  // tap on something that takes the tap
        12,  // tap anywhere
        8,   // double tap
        6,   // hold
        12,  // drag
        5,   // back
        2,   // resume
        2,   // clock
        8,   // wait
        0,   // the dead-end check's own presses
    };
    static constexpr int kMostRestFrames = 20;  // after each action, 0 to this many frames without input

    Monkey(std::uint64_t seed, Frames& frames, Gestures& gestures, Journal& journal);

    void act();

  private:
    struct Target {
        glm::vec2 at;
        std::string path;  // empty: a point chosen anywhere
    };
    ActionKind choose();
    // A tap, double tap or hold.
    void press(ActionKind kind);
    void drag();
    Target target(bool onSomething);
    glm::vec2 anywhere();
    int between(int low, int high);
    bool chance(double probability);
    double clockJump();
    void record(ActionKind kind, const std::string& what);

    std::mt19937_64 dice_;
    Frames& frames_;
    Gestures& gestures_;
    Journal& journal_;
};

}  // namespace qm::autoplay
