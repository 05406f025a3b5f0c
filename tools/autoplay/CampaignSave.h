#pragma once
// Where a campaign player starts: a new player's save for the first mission; for a later one, the running
// game's state made that of a player who won every earlier mission with one star and did its tutorial: the
// mission reached, a new save's diamonds with those wins' rewards, full hearts. Also the way past a mission
// that was skipped.

namespace qm::autoplay {

class CampaignSave {
  public:
    static constexpr int kFullHearts = 5;

    // Sets and stores the state for a campaign starting at `first`, once the game has loaded its state;
    // mission 1 leaves a new player's state as it is.
    static void reach(int first);
    // Opens `mission` in the saved progress, as a won predecessor would.
    static void open(int mission);
};

}  // namespace qm::autoplay
