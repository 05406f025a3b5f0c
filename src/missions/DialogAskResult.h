#pragma once
// The finish-now question of a mission scene: all targets are met, so the player may end the mission at
// once for 200 dollars a day left, or play on. The game stops while it is up. Its OK pays once per opening,
// and it neither opens nor stays open once the mission has ended.

#include "engine/Handle.h"
#include "shell/DialogAbs.h"

#include <cstdint>

class DialogAskResult : public DialogAbs {
  public:
    static constexpr std::int32_t kDollarsPerDay = 200;

    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> bgMain;

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;
    void ButtonOk();

    void start() override;
    void update() override;
    void onApplicationResume() override;
    // A scene left while the question is up takes the dialog with it: the question's marks go with it, or
    // every later scene (and mission) would take the question for open and refuse its own taps.
    void onDestroy() override;

    // The question of the loaded scene ("DialogAskResult"), if there is one.
    static qm::Handle<DialogAskResult> instance();
    // Days left × 200, cut toward zero.
    static std::int32_t bonus();

  private:
    void findParts();
    void fillTexts();

    // Set from opening until OK or Cancel: the one answer of this opening.
    bool answerable_ = false;
};
