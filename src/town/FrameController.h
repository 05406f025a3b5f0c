#pragma once
// One talk frame over a village house: "." ".." "..." while the talk goes on, the product's picture once
// it has ended.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class FrameController : public qm::Component {
  public:
    qm::Handle<qm::Label> label;
    qm::Handle<qm::UiSprite> imageProduct;
    float timeCount = 0;
    bool finished = false;

    void update() override;
    void setImage(qm::SpritePtr picture);
    void talk();
};
