#pragma once
// Follows a tutorial as a player does: presses where its hand points (the hand under the tutorial's marker),
// holds where its tap-and-hold hint stands, and otherwise taps the speech panel that waits for a tap.

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace qm::autoplay {

class Tutor {
  public:
    static constexpr int kHoldFrames = 100;  // a tap-and-hold lasts this long

    struct Move {
        glm::vec2 at{0.0f};
        int frames = 1;  // 1: a tap; more: a hold
        std::string what;
    };

    // What the tutorial on the screen asks for now, or nothing when no tutorial asks anything.
    static std::optional<Move> next();

    // A tap on the topmost thing that takes a tap and whose path ends with `tail`, or nothing.
    static std::optional<Move> press(const std::string& tail);
    // A tap where the first shown object whose path ends with `tail` stands, or nothing.
    static std::optional<Move> pressShown(const std::string& tail);
};

}  // namespace qm::autoplay
