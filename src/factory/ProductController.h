#pragma once
// A finished product riding the factory's conveyor: from its machine straight to the turn point of its row,
// then straight to the exit, at 1.5 units a second, where it disappears. In the first mission's tutorial the
// first product out sends the player on to the farm.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

namespace qm {
class Animator;
}

class ProductController : public qm::Component {
  public:
    static constexpr glm::vec2 kExit{6.712935f, -0.1344479f};
    static constexpr glm::vec2 kBackTurn{3.763261f, -1.790118f};
    static constexpr glm::vec2 kFrontTurn{-0.001495562f, -3.687596f};
    static constexpr float kSpeed = 1.5f;
    static constexpr float kBezierSpeed = 0.4f;
    static constexpr const char* kPicture = "Picture";

    qm::Handle<qm::Animator> animator;
    glm::vec2 changePointPosition{0.0f};
    glm::vec2 changeEndPosition{0.0f};
    bool isMove = false;
    bool isTurnRight = false;
    int countPosition = 1;
    int sortingLayerID = 7;
    int IDProduct = 7;

    void FinishMoveBezier();
    void start() override;
    void update() override;
};
