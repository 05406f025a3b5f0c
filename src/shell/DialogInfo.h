#pragma once
// The information dialog: the credits in English and in Vietnamese, with two side panels that slide up beside
// it and credits that slide into place each time it opens. It refuses to open while another popup holds the
// popup flag; the map's back key closes it, and its closing always plays and clears the flag.

#include "engine/Handle.h"
#include "shell/DialogAbs.h"

class DialogInfo : public DialogAbs {
  public:
    static constexpr float kSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.3f;
    // Local heights of the side panels: in view, and put away below the screen.
    static constexpr float kSideShownY = -130.0f;
    static constexpr float kLeftHiddenY = -645.0f;
    static constexpr float kRightHiddenY = -650.0f;

    qm::Handle<qm::Object> dialogMain;
    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> left;
    qm::Handle<qm::Object> right;

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;

    void start() override;

  private:
    void findParts();
    // The credits' text, in both languages, from the two tables.
    void fillTexts();
    void rewindCredits();

    bool found_ = false;
};
