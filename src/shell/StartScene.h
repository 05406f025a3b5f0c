#pragma once
// The only component of the first scene: fixes the screen and loads "LoadingScene" directly.

#include "engine/Component.h"

class StartScene : public qm::Component {
  public:
    void start() override;
};
