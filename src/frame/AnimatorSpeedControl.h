#pragma once
// Sets the playback speed of its object's animation on its first frame.

#include "engine/Component.h"

class AnimatorSpeedControl : public qm::Component {
  public:
    float speed = 1.0f;

    void start() override;
};
