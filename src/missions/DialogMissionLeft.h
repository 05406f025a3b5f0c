#pragma once
// The briefing's left panel: the friends' ranking on the mission, three rows of name and score. Nothing in
// the game asks the score server for it yet, so the rows stay hidden until `ShowRanking` is given a reply.

#include <cstdint>
#include <string_view>

#include "engine/Component.h"

class DialogMissionLeft : public qm::Component {
  public:
    static constexpr int kRows = 3;

    // Hides the three ranking rows.
    void Hide();
    // The panel's texts; the mission number is not used.
    void SetData(std::int32_t level);
    // Fills the rows from a score-server reply: an object whose "data" list holds entries with "name" and
    // "score", best first. Entries after the third are not shown; a reply that is not such an object leaves
    // the rows hidden.
    void ShowRanking(std::string_view reply);

  private:
    qm::Handle<qm::Object> row(int number) const;
};
