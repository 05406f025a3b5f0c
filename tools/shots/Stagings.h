#pragma once
// Screens that a tap from a scene does not reach by itself, set up as play would reach them: every tutorial
// from its first line, a mission's result won and lost, the town's job results when their time is up, and
// the popups that the game raises by itself.

namespace qm::shots {

class Tour;

class Stagings {
  public:
    static constexpr int kMissions = 50;

    // Each returns the pictures saved.
    static int tutorials(Tour& tour);
    // The tutorial of `mission`, from the briefing's start: pictures Tutorial-<mm>-<nn>.png.
    static int tutorial(Tour& tour, int mission);
    static int results(Tour& tour);
    static int townResults(Tour& tour);
    // The popups that no button opens by itself: the weekend gift, the offer of dollars for diamonds, the
    // title's leave question and the loading overlay.
    static int popups(Tour& tour);
    // On a new player's town, the note that each locked building shows when tapped.
    static int lockedNotes(Tour& tour);
};

}  // namespace qm::shots
