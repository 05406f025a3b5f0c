#pragma once
// One tile of the supermarket: a product, its charged price, and the tap that buys one unit.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Label;
class UiSprite;
}  // namespace qm
class MaketController;

class ContainerItemProductController : public qm::Component {
  public:
    static constexpr const char* kSound = "Chon sp";
    static constexpr float kLabelDelay = 1.0f;

    int IDProduct = 0;
    int costProduct = 0;
    qm::Handle<qm::UiSprite> picture;
    qm::Handle<qm::Label> labelCost;
    qm::Handle<MaketController> maket;

    void onEnable() override;
    void OnClick();

  private:
    // The flying icon of a bought unit; false when the popup has no frame for it.
    bool flyToStorage();
};
