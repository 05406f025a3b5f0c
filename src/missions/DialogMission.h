#pragma once
// The mission briefing of the map: three panels over a dark backdrop (the friends' ranking, the mission's
// targets, the power-ups), a way to the booster shop, and Start, which spends one heart and loads the
// mission's first scene. It opens for the mission whose records are already read.
//
// Every button acts once per opening: Start and closing begin the closing animation, and further taps until
// the briefing opens again do nothing, so a double tap never spends two hearts.

#include <cstdint>
#include <functional>
#include <string>

#include "shell/DialogAbs.h"

class MissionControl;

class DialogMission : public DialogAbs {
  public:
    static constexpr float kRankOpenDelay = 0.3f;
    static constexpr float kRankOpenSeconds = 0.2f;
    static constexpr float kRankCloseSeconds = 0.1f;
    static constexpr float kTargetsCloseDelay = 0.2f;
    static constexpr float kTargetsCloseSeconds = 0.2f;
    static constexpr const char* kClick = "Click 1";

    qm::Handle<qm::Object> dialogLeft;
    qm::Handle<qm::Object> dialogMid;
    qm::Handle<qm::Object> dialogRight;
    // The mission of the open briefing.
    std::int32_t level = 0;

    // The scene a mission starts in: "Farm" for 1, "Factory" for 2, "Store" for any other value.
    static std::string startSceneOf(std::int32_t startScene);

    void start() override;

    // Not supported: the briefing opens through ShowDialogMision and closes through HideDialogMission.
    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;

    // Opens for mission `level`, whose records are in MissionData; it makes the checklist's rows. Does
    // nothing while open, and refuses (logged) when no mission is read.
    void ShowDialogMision(std::int32_t level);
    // Closes without starting; bought power-ups and boosters stay bought.
    void HideDialogMission();

    // The briefing's buttons.
    void StartButton();
    void ShopButton();
    void LoginButton();
    void ButtonBlack() { HideDialogMission(); }

    // Opened and not yet closing: the buttons act.
    bool acting() const { return opened_ && !closing_; }
    // On the screen: opening, open or closing. The back key belongs to the briefing all that time.
    bool onScreen() const { return opened_; }

    // The per-mission state that the area scenes keep between missions, set for a fresh start.
    static void resetSceneState();

  private:
    void findParts();
    // Shrinks the three panels; `done` runs when the target panel has shrunk.
    void closePanels(std::function<void()> done);
    void startMission();
    void closed();
    qm::Handle<MissionControl> mapControl() const;

    bool found_ = false;
    bool opened_ = false;
    bool closing_ = false;
};
