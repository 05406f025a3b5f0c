#pragma once
// A developer's empty component: a place to put a breakpoint or a log line while trying something out.

#include "engine/Component.h"

class DebugScript : public qm::Component {
  public:
    void start() override;
    void update() override;
};
