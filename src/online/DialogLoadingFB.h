#pragma once
// The busy overlay shown while the map waits for the score server: its child "BackGround" follows `Show`.

#include "shell/DialogAbs.h"

class DialogLoadingFB : public DialogAbs {
  public:
    static constexpr const char* kName = "DialogLoadingFB";

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;

    // The overlay of the loaded scene, when there is an active one.
    static void ShowFBLoading();
    static void HideFBLoading();
};
