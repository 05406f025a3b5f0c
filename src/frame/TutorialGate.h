#pragma once
// What the town's tutorial popups share: the step counter the tutorial panels move on, whether the town
// tutorial of a mission runs, and the pointer pair (a circle and a hand whose fingertip sits just under the
// middle) put on what the player must tap.

#include "engine/Handle.h"

namespace qm {
class Object;
}

class TutorialGate {
  public:
    // The pointer's sizes on a popup, in px, and the hand's offset from the middle of what it points at.
    static constexpr float kCircle = 40.0f;
    static constexpr float kHand = 100.0f;
    static constexpr float kHandBelow = -10.0f;

    // The step shared with the tutorial panels.
    static int step();
    static void setStep(int step);
    // The town tutorial runs and the mission played is `mission`.
    static bool in(int mission);
    // ... and the step is `wanted`.
    static bool at(int mission, int wanted) { return in(mission) && step() == wanted; }
    static void point(const qm::Handle<qm::Object>& at);
    static void unpoint(const qm::Handle<qm::Object>& at);
};
