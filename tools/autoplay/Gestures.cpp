/*
 * Feeds input events to the engine and steps the frames between them, so the game runs while a
 * press or drag is still under way. Each gesture steps once more after its last event.
 */
#include "Gestures.h"

#include <algorithm>

#include "Frames.h"
#include "engine/Input.h"

namespace qm::autoplay {

void Gestures::tap(glm::vec2 at) {
    hold(at, 1);
}

// The tap already steps one frame after its release, so only gap - 1 more are added: a gap of 5
// puts 1 + 4 frames between release and next press.
void Gestures::doubleTap(glm::vec2 at, int gap) {
    tap(at);
    frames_.step(std::max(0, gap - 1));
    tap(at);
}

void Gestures::hold(glm::vec2 at, int frames) {
    Input::pointerMove(at);
    Input::pointerDown(at);
    frames_.step(std::max(0, frames));
    Input::pointerUp(at);
    frames_.step();
}

void Gestures::drag(glm::vec2 from, glm::vec2 to, int frames) {
    Input::pointerMove(from);
    Input::pointerDown(from);
    frames_.step();
    const int moves = std::max(1, frames);
    for (int i = 1; i <= moves; ++i) {
        Input::pointerMove(from + (to - from) * (float(i) / float(moves)));
        frames_.step();
    }
    Input::pointerUp(to);
    frames_.step();
}

void Gestures::back() {
    Input::key(Input::kBack);
    frames_.step();
}

void Gestures::resume() {
    Input::resume();
    frames_.step();
}

}  // namespace qm::autoplay
