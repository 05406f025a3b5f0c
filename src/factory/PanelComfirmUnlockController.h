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

    qm::Handle<ClickBackGround> tempClick;
    // Title, question, OK, Cancel.
    std::array<qm::Handle<qm::Label>, 4> arrayLabel;

  protected:
    void opened() override;
    bool ControlOKClick() override;

  private:
    bool titled_ = false;
};
