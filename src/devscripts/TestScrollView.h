#pragma once
// A developer's scroll-view experiment: keeps each child of "Main/Scroll View/Grid" active exactly while its
// world height lies from -1 to 1.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class TestScrollView : public qm::Component {
  public:
    static constexpr float kBand = 1.0f;
    qm::Handle<qm::Object> dialogMain;
    qm::Handle<qm::Object> bgBlack;
    std::vector<qm::Handle<qm::Object>> arr;

    void start() override;
    void update() override;
};
