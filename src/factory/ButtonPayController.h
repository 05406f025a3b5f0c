#pragma once
// The finish-now button of a machine's queue popup: one diamond completes the product the machine is making,
// once the falling diamond has landed. Hidden while the queue is empty; a second tap while a diamond falls
// takes nothing.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

class MachineController;

class ButtonPayController : public qm::Component {
  public:
    static constexpr const char* kDiamondTemplate = "Factory/Queue/Diamond";
    static constexpr glm::vec2 kDiamondAt{-0.1f, 0.5f};
    static constexpr float kPressedScale = 1.1f;
    // The first mission's tutorial pays here at this step; the landing moves it on.
    static constexpr int kTutorialStep = 18;
    static constexpr float kCircleScale = 0.3f;
    // Every finish-now button carries this tag, so that a tutorial's speech bubble can keep off it.
    static constexpr const char* kTag = "FinishNow";

    // The diamond of a payment has landed.
    static inline bool isEfect = false;

    qm::Handle<qm::Object> iconButon;
    qm::Handle<qm::Object> objectController;
    qm::Handle<MachineController> machineSelected;
    bool isClick = false;

    // Takes one diamond and drops it on the machine; false when nothing was paid.
    bool pay();

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
};
