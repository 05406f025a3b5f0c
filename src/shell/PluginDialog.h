#pragma once
// The platform plugin's own dialogs, drawn by the stand-in in the game's window: a two-button question whose
// OK ends the game, and a toast that fades after a short or a long time. Only one question is open at a time.

#include <string>

#include "engine/Component.h"

class PluginDialog : public qm::Component {
  public:
    static constexpr float kShortToast = 2.0f;  // seconds
    static constexpr float kLongToast = 3.5f;

    qm::Handle<qm::Object> question;  // "Question": a panel with "Title", "Message", "Ok" and "Cancel"
    qm::Handle<qm::Object> toast;     // "Toast": a strip with "Message"

    void Ask(const std::string& title, const std::string& message, const std::string& ok,
             const std::string& cancel);
    void Toast(const std::string& message, bool longTime);
    void Ok();
    void Cancel();
    bool asking() const { return asking_; }

    void awake() override;
    void update() override;

  private:
    bool asking_ = false;
    int64_t askedAt_ = -1;  // the frame the question opened in: the back key that asked does not answer it
};
