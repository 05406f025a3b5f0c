#pragma once
// The slot-unlock confirmation, from mission 8 on: OK spends one diamond and opens the tapped slot for the
// rest of the mission.

#include "engine/Handle.h"
#include "factory/FactoryConfirmation.h"

#include <glm/glm.hpp>

#include <array>

class ClickBackGround;
namespace qm {
class Label;
}

class PanelComfirmUnlockController : public FactoryConfirmation {
  public:
    static constexpr const char* kDiamondTemplate = "Factory/Queue/Diamond";
    static constexpr glm::vec2 kDiamondAt{0.7f, 0.9f};
    // The eighth mission's tutorial unlocks a slot at this step.
    static constexpr int kTutorialMission = 8;
    static constexpr int kTutorialStep = 2;

    qm::Handle<ClickBackGround> tempClick;
    // Title, question, OK, Cancel.
    std::array<qm::Handle<qm::Label>, 4> arrayLabel;

  protected:
    void opened() override;
    bool ControlOKClick() override;
    bool tutorialAccepts() const override;
    void tutorialDone() override;

  private:
    bool titled_ = false;
};
