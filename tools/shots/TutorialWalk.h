#pragma once
// Plays a tutorial for the pictures as a player who knows only the screen: taps where a hand points (holds
// where the hand asks for a hold), otherwise taps the speech panel or the only button of a popup in its way,
// and saves a picture at every step that shows something new (a line, a hand, a screen).

#include <string>

namespace qm::shots {

class Tour;

class TutorialWalk {
  public:
    static constexpr int kMostMoves = 80;

    // Walks the tutorial on the screen until it ends or stands still; pictures are <name>-<nn>.png. Returns
    // the pictures saved.
    static int walk(Tour& tour, const std::string& name);
};

}  // namespace qm::shots
