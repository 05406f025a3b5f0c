#pragma once
// The bridge to the game's own platform plugin, which asks the native quit question and shows toasts. The
// plugin here is a stand-in drawn in the game's window (the template "Plugin/NativeDialog"): its OK ends the
// game in order, as closing the window does.

#include <string>

class MobilePlugin {
  public:
    static constexpr const char* kDialogTemplate = "Plugin/NativeDialog";

    static MobilePlugin& getInstance();

    void ShowExitConfirm(const std::string& title, const std::string& message, const std::string& ok,
                         const std::string& cancel);
    void ShowToast(const std::string& message, bool length_show);

  private:
    MobilePlugin() = default;
};
