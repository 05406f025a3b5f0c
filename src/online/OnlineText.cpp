/*
 * Looks texts up in the shared language table and writes them to labels found by path; set goes
 * through get and then setRaw.
 */
#include "online/OnlineText.h"

#include "engine/Object.h"
#include "missions/MissionControl.h"
#include "shell/TextTable.h"
#include "ui/Label.h"

std::string OnlineText::get(std::string_view key) {
    // The first lookup triggers the read, and the pointer is tested again because that read may
    // leave it null.
    if (!MissionControl::Language) MissionControl::ReadLanguage();
    if (!MissionControl::Language) return std::string(key);
    return (*MissionControl::Language)[std::string(key)];
}

void OnlineText::set(qm::Handle<qm::Object> under, std::string_view path, std::string_view key) {
    setRaw(under, path, get(key));
}

void OnlineText::setRaw(qm::Handle<qm::Object> under, std::string_view path, const std::string& text) {
    if (!under) return;
    if (auto found = under->child(path))
        if (auto label = found->get<qm::Label>()) label->setText(text);
}

void OnlineText::show(qm::Handle<qm::Object> under, std::string_view path, bool active) {
    if (!under) return;
    if (auto found = under->child(path)) found->setActive(active);
}
