#pragma once
// The heart refill: fill the hearts up to five for 3 diamonds, or ask friends through the friend picker.

#include <string>

#include "engine/Object.h"
#include "shell/DialogAbs.h"

class DialogRefill : public DialogAbs {
  public:
    static constexpr int kPrice = 3;
    static constexpr int kFullHearts = 5;
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.2f;

    std::string DialogConfirm;
    qm::Handle<qm::Object> dialogMain;
    qm::Handle<qm::Object> bgBlack;

    void start() override;
    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;
    void ButtonRefill();
    void ButtonAskFriends();
    // The confirm box's OK: 3 diamonds for a full set of hearts, whatever the hearts are now.
    static void Refill();

  private:
    void findParts();
};
