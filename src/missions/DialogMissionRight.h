#pragma once
// The briefing's right panel: the six power-ups. A tap selects one and shows its description and price; Buy
// takes the diamonds once and raises its flag in MissionPowerUp. The selection survives scene loads and later
// briefings; a purchase clears it.

#include <cstdint>

#include "shell/DialogAbs.h"

namespace qm {
class Label;
}

class DialogMissionRight : public DialogAbs {
  public:
    static constexpr float kOpenDelay = 0.3f;
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kCloseSeconds = 0.1f;

    // The selected power-up, 1 to 6; 0 for none.
    static inline std::int32_t IdItem = 0;

    std::int32_t price = 0;
    qm::Handle<qm::Object> tableItem;
    qm::Handle<qm::Object> btBuy;
    qm::Handle<qm::Label> lbDesciption;
    qm::Handle<qm::Label> lbPrice;

    void start() override;
    void update() override;

    // Opens the panel; `callback` runs when its opening tween completes.
    void ShowDialog(CallBackShowDialog callback = {}) override;
    // Closes the panel; the callback is not used.
    void HideDialog(CallBackHideDialog callback = {}) override;
    void BuyButton();

  private:
    void findParts();
    qm::Handle<qm::Object> cellOf(std::int32_t id) const;

    bool found_ = false;
};
