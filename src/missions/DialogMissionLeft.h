#pragma once
// The briefing's left panel: the friends' ranking on the mission, three rows of name, score and picture. The
// briefing asks the score server for it when it opens and a server is set; without one the rows stay
// hidden.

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
    // Asks the score server for the ranking of mission `level` and fills the rows from the reply; a failed
    // or late reply asks once more when `retry` is set.
    void getRank(bool retry, std::int32_t level);

  private:
    qm::Handle<qm::Object> row(int number) const;
    void showEmpty(bool empty);
};
