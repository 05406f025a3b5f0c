#pragma once
// Screens that a tap from a scene does not reach by itself, set up as play would reach them: every tutorial
// from its first line, a mission's result won and lost, and the popups that the game raises by itself (the
// town's own are TownStagings').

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
    // The popups that no button opens by itself: a full queue's note, the weekend gift, the new-items popups,
    // the offer of dollars for diamonds with the lucky wheel's prize, the title's leave question and the
    // loading cover.
    static int popups(Tour& tour);
};

}  // namespace qm::shots
