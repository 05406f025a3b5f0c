#pragma once
// Templates of the general dialogs: settings, help (sixteen illustrated pages), information (credits) and the
// rate prompt, and the call by which a scene puts them under its dialog holder. The dialogs find their
// siblings by name ("DialogHelp", "DialogInfo", "DialogLoading"), so they share one parent.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::shell {

inline constexpr const char* kDialogSettingTemplate = "Common/DialogSetting";
inline constexpr const char* kDialogHelpTemplate = "Common/DialogHelp";
inline constexpr const char* kDialogInfoTemplate = "Common/DialogInfo";
inline constexpr const char* kDialogShareTemplate = "Common/DialogShare";

// Panel depths of the dialogs. A scene's own backdrop behind the settings lies below kSettingDepth; the
// confirm box and the loading overlay lie above them all.
inline constexpr int kSettingDepth = 300;
inline constexpr int kHelpDepth = 320;
inline constexpr int kInfoDepth = 320;
inline constexpr int kShareDepth = 340;

// Registers the four templates (once; later calls do nothing).
void registerDialogTemplates();

// Makes the four dialogs under `holder` (the map's "Dialog", a child of "UI Root" at 1 px a unit), named
// "DialogSetting", "DialogHelp", "DialogInfo" and "DialogShare", all closed.
void placeGeneralDialogs(Handle<Object> holder);
// Only the help dialog, for the pause menu of the mission scenes.
Handle<Object> placeHelpDialog(Handle<Object> holder);

// The builders, for the registration and for tests.
void buildDialogSetting(Object& root);
void buildDialogHelp(Object& root);
void buildDialogInfo(Object& root);
void buildDialogShare(Object& root);

}  // namespace qm::scenes::shell
