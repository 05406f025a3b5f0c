#pragma once
// The "connect" prompt of the title menu and the map. Its Login and No-thanks buttons are wired by the
// screen that opens it; no social login happens.

#include "shell/DialogAbs.h"

class DialogLogin : public DialogAbs {
  public:
    static constexpr float kSeconds = 0.3f;

    void ShowDialog(CallBackShowDialog callback = {}) override;
    // Shrinks the prompt (also when already hidden), then clears the popup flag and calls back.
    void HideDialog(CallBackHideDialog callback = {}) override;
};
