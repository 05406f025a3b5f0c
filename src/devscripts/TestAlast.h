#pragma once
// A developer's atlas check: loads every picture under "Factory/Test/ProductTest" and logs their number each
// frame.

#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

class TestAlast : public qm::Component {
  public:
    static constexpr const char* kFolder = "Factory/Test/ProductTest";
    std::vector<qm::SpritePtr> listAlast;

    void start() override;
    void update() override;
};
