#pragma once
// The sell confirmation: OK removes the selected machine, pays back 30 percent of its price and puts the open
// mark back on its slot; the refund flies to the money counter.

#include "engine/Handle.h"
#include "factory/FactoryConfirmation.h"

#include <glm/glm.hpp>

#include <array>

class MachineController;
namespace qm {
class Label;
}

class PanelComfirmController : public FactoryConfirmation {
  public:
    static constexpr double kRefundRate = 0.3;
    static constexpr const char* kRefundTemplate = "Frame/AddValue";
    static constexpr const char* kCoinTemplate = "Frame/FlyingIcon";
    static constexpr const char* kCoinPicture = "Frame/Effects/vang";
    static constexpr glm::vec3 kDollarIcon{240.0f, 330.0f, 0.0f};
    static constexpr int kCoins = 4;
    static constexpr int kCoinSize = 50;
    // The fourth mission's tutorial ends with this sale.
    static constexpr int kTutorialMission = 4;
    static constexpr int kTutorialStep = 3;
    // Where the refund appears, by slot id 1..6, in the space of the confirmation's parent.
    static constexpr std::array<glm::vec2, 6> kRefundAt{
        {{107, 24}, {190, -55}, {255, -65}, {-188, -80}, {49, -95}, {86, -110}}};

    // Title, OK, Cancel, question.
    std::array<qm::Handle<qm::Label>, 4> labelComfirm;
    qm::Handle<qm::Label> labelCoin;
    qm::Handle<qm::Object> ButtonBG;
    glm::vec2 localPositionCoin{0.0f};
    qm::Handle<MachineController> machine;

    static int refundOf(int cost) { return static_cast<int>(cost * kRefundRate); }

  protected:
    void opened() override;
    bool ControlOKClick() override;
    bool tutorialAccepts() const override;
    void tutorialDone() override;

  private:
    bool titled_ = false;
    void flyRefund(int refund, int slot);
};
