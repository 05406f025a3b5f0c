#pragma once
// The pointer and key gestures of a player, fed through the engine's ordinary input path one frame at a
// time: tap, double tap, hold, drag, the back key and the return from the background.

#include <glm/glm.hpp>

namespace qm::autoplay {

class Frames;

class Gestures {
  public:
    explicit Gestures(Frames& frames) : frames_(frames) {}

    void tap(glm::vec2 at);
    // Two taps `gap` frames apart.
    void doubleTap(glm::vec2 at, int gap);
    // Down for `frames` frames; 0 is a quick click, down and up within one frame, as a mouse's can be.
    void hold(glm::vec2 at, int frames);
    // Presses at `from`, moves to `to` over `frames` frames, releases there.
    void drag(glm::vec2 from, glm::vec2 to, int frames);
    void back();
    void resume();

  private:
    Frames& frames_;
};

}  // namespace qm::autoplay
