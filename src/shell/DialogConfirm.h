#pragma once
// The reusable message box: a title, a text, OK and an optional Cancel. A copy of its template is made for
// each use; the copy moves itself under the sound manager's object, runs the caller's action once its closing
// tween completes, and destroys itself. Each box acts once: taps while it closes are ignored.

#include <functional>
#include <string>

#include "engine/Component.h"

class DialogConfirm : public qm::Component {
  public:
    using Action = std::function<void()>;

    static constexpr const char* kTemplate = "Common/DialogConfirm";

    Action okAction;
    Action cancelAction;
    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> bgMain;
    bool Show = false;

    void ShowDialog(const std::string& title, const std::string& content, Action okAction,
                    Action cancelAction);
    // A single OK button in the middle.
    void ShowDialogHideCancel(const std::string& title, const std::string& content, Action okAction,
                              Action cancelAction);
    void ButtonOk();
    void ButtonCancel();

    void onEnable() override;
    void update() override;
    void onApplicationResume() override;

  private:
    void close(bool ok);

    bool closing_ = false;
};
