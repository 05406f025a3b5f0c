#pragma once
// The help character inside the speech panel. The panel that started last keeps her animation player here
// and plays "talk" on it whenever the player taps or a new line begins.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Animator;
}

class HelpGirlController : public qm::Component {
  public:
    static constexpr const char* kTalk = "talk";

    static inline qm::Handle<qm::Animator> animator;

    // Plays "talk" on the character that started last, when there is one.
    static void Talk();
    // Nothing to reset: her states return to rest by themselves.
    void ResetAnimation() {}

    void start() override;
};
