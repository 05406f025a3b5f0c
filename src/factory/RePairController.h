#pragma once
// The repair effect on a broken machine: after 5 seconds of play the machine works again and the breakdown
// warning is withdrawn. It runs on in every scene, as a child of its machine.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

class RePairController : public qm::Component {
  public:
    static constexpr float kSeconds = 5.0f;

    int sortingLayerID = 0;
    float timeRePair = kSeconds;
    float countTimerePair = 0.0f;
    qm::Handle<qm::Object> commonObject;

    void FindAnDestroyChild(const std::string& name);
    void start() override;
    void update() override;
};
