#pragma once
// A short note over a machine or a slot ("The queue is full!", "Not enough materials!", a locked slot or
// product), ended by its animation.

#include "engine/Component.h"

#include <string>

class FullQueuController : public qm::Component {
  public:
    std::string text;
    void start() override;
    void Destroy();
};
