#pragma once
// The town's screens that play reaches over time, staged as play reaches them: each kind of job started in
// its popup and its result when the clock has run, the field trip to the village, the offer of dollars for
// diamonds, the lucky wheel's prize, and on a new player's town the note of each locked building.

namespace qm::shots {

class Tour;

class TownStagings {
  public:
    // Each returns the pictures saved.
    static int results(Tour& tour);
    static int dollarExchange(Tour& tour);
    static int lockedNotes(Tour& tour);
};

}  // namespace qm::shots
