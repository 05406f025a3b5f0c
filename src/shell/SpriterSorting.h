#pragma once
// Puts every sprite of an animated figure, its hidden parts included, on one sorting layer when the scene
// starts, so that the figure draws as one piece against the rest of the scene.

#include "engine/Component.h"

#include <string>

class SpriterSorting : public qm::Component {
  public:
    // Set on the scene object.
    std::string sortingLayerName;

    void start() override;
};
