#pragma once
// The floating label with the negated price shown after a town payment: it waits `timeDelay`, then shows its
// coin (or diamond) and text and floats up and fades, and removes itself at the end.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class CoinEfectController : public qm::Component {
  public:
    static constexpr const char* kTemplate = "Town/PrefabsConmon/ContainerCoinEfect";
    static constexpr float kRise = 70.0f;
    static constexpr float kSeconds = 1.0f;

    int costProduct = 0;
    float timeDelay = 0;
    float countTimeDelay = 0;
    bool isDiamond = false;
    qm::Handle<qm::UiSprite> coin;
    qm::Handle<qm::UiSprite> diamond;
    qm::Handle<qm::Label> labelCost;

    void start() override;
    void update() override;
    // The end of its animation.
    void Invisible();

  private:
    bool playing_ = false;
};
