#pragma once
// The settings dialog of the mission map: switches for music, sound and language, and buttons that open the
// help and the information dialogs beside it. It opens and closes only through its own two operations,
// scaling its whole object; the map puts its dark backdrop "DialogLoading" behind it, and the dialog hides
// that backdrop when it has closed. It never raises the popup flag, so help and information open from it.

#include "engine/Handle.h"
#include "shell/DialogAbs.h"

#include <string_view>

namespace qm {
class Label;
class Toggle;
}  // namespace qm

class DialogSetting : public DialogAbs {
  public:
    static constexpr float kSeconds = 0.3f;
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kSound = "Sound";
    static constexpr const char* kLanguage = "Language";

    qm::Handle<qm::Toggle> btnLanguage;
    qm::Handle<qm::Label> lbFb;

    // Not supported: the dialog opens with ShowDialogSetting and closes with HideDialogSetting.
    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;

    void ShowDialogSetting();
    void HideDialogSetting();

    // The switches' change actions.
    void MusicButton();
    void SoundButton();
    void LanguageButton();
    void ButtonHelp();
    void ButtonInfo();
    void ButtonFB();
    // Selects the shared text table of the language and writes every caption and switch mark.
    void ChangeLanguage();

    void awake() override;

  private:
    qm::Handle<qm::Toggle> toggle(std::string_view name) const;
    // "<name>/On" shows exactly when `on`, "<name>/Off" exactly when not.
    void showMarks(std::string_view name, bool on);
    void openSibling(std::string_view name);
};
