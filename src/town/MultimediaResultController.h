#pragma once
// The result of an advertising campaign: when its job ends it draws the campaign's effect in percent and
// hands it to the store as bonus customers; shown later in the town, it tells the player the percentage.
// Closing it frees the advertising building.

#include "town/TownResultPopup.h"

#include <array>
#include <functional>
#include <string>

namespace qm {
class Label;
}

class MultimediaResultController : public TownResultPopup {
  public:
    static constexpr int kDraws = 1000;
    static constexpr int kModulo = 99;
    static constexpr int kAboveForRange = 30;
    static constexpr int kScale = 1000;

    // Who takes the result in place of the store (whose owed bonus customers grow by percent x its most
    // customers / 100); empty in the game, so that the store takes it.
    static inline std::function<void(int percent)> getBonueResearch;

    int minRation = 0;
    int maxRation = 0;
    int result = 0;
    std::string resultString;
    std::array<qm::Handle<qm::Label>, 2> label;

    // Draws the percentage and grants the customers; the job's end calls it once.
    void Draw();
    static int DrawPercent(int minRation, int maxRation);
    void start() override;
    // The end of "InVisible".
    void Destroy();
};
