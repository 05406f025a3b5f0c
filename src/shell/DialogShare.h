#pragma once
// The prompt that asks the player to rate the game, with a button that opens the game's page in the app
// store (the "storePage" setting; nothing opens while it is empty) and one that closes the prompt. The map
// offers it after enough mission starts; with the developer keys on, S opens it.

#include "engine/Handle.h"
#include "shell/DialogAbs.h"

#include <functional>
#include <string_view>

class DialogShare : public DialogAbs {
  public:
    static constexpr float kSeconds = 0.5f;
    static constexpr const char* kStorePageSetting = "storePage";

    // How a link is opened; the system's opener unless a test puts its own in place.
    static inline std::function<bool(std::string_view)> openLink;

    qm::Handle<qm::Object> main;
    qm::Handle<qm::Object> black;

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;

    // Opens the store page; the prompt stays open.
    void ButtonRate();
    void ButtonNothank();
    void ButtonShare();

    void awake() override;
    void update() override;
};
