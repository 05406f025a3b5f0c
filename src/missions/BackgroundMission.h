#pragma once
// One background page of the map. Only pages near the view keep their contents: while the page's middle lies
// farther than the band from the screen's middle, its children are inactive, so that they are neither drawn
// nor stepped. The page's own ground picture stays, so the scroll view still knows the whole road's length.

#include "engine/Component.h"

class BackgroundMission : public qm::Component {
  public:
    // Half the band, in the UI camera's units (a page 1280 px wide is out of sight beyond it).
    static constexpr float kBand = 3.6f;

    bool isVisible = false;
    // The scene builds every page with its children active.
    bool objVisible = true;

    void update() override;
};
