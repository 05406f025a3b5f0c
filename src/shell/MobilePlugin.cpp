/*
 * Forwards the quit question and the toasts to one PluginDialog, which is made on the first
 * request and found again by its object name afterwards.
 */
#include "shell/MobilePlugin.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "shell/PluginDialog.h"

namespace {

// The plugin's window lives as long as the game, like the platform's own dialogs.
qm::Handle<PluginDialog> dialog() {
    // The name has to match the object made below: whenever this lookup misses, another window is
    // created.
    if (auto shown = qm::Object::find("NativeDialog")) return shown->get<PluginDialog>();
    auto made = qm::Templates::instantiate(MobilePlugin::kDialogTemplate);
    made->keepAcrossLoads();
    return made->get<PluginDialog>();
}

}  // namespace

MobilePlugin& MobilePlugin::getInstance() {
    static MobilePlugin instance;
    return instance;
}

void MobilePlugin::ShowExitConfirm(const std::string& title, const std::string& message,
                                   const std::string& ok, const std::string& cancel) {
    dialog()->Ask(title, message, ok, cancel);
}

void MobilePlugin::ShowToast(const std::string& message, bool length_show) {
    dialog()->Toast(message, length_show);
}
