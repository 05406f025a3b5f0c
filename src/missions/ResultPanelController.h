#pragma once
// The plain result panel of the first two tutorial missions: two lines naming what the mission asked and its
// score, and an OK that pays the tutorial's two diamonds (missions 1 and 2 only) and goes back to the map,
// once however often it is tapped.

#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Label;
}

class ResultPanelController : public qm::Component {
  public:
    static constexpr int kTutorialDiamonds = 2;
    static constexpr int kTutorialDollars = 0;

    // What was asked, then the score.
    std::array<qm::Handle<qm::Label>, 2> label;

    void start() override;
    void ButtonOkClick();

  private:
    bool done_ = false;
};
