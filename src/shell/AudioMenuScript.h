#pragma once
// Keeps one object tagged "AudioMenu" for the whole run: the first one alive stays and goes with the player
// from scene to scene, and the copies that later scenes bring end at once.

#include "engine/Component.h"

class AudioMenuScript : public qm::Component {
  public:
    static constexpr const char* kTag = "AudioMenu";

    void awake() override;
};
