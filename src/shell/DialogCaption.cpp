/*
 * Finds a label by its path and writes its text, giving up with false at the first missing link:
 * the object, the child or its label.
 */
#include "shell/DialogCaption.h"

#include "engine/Object.h"
#include "missions/MissionControl.h"
#include "shell/TextTable.h"
#include "ui/Label.h"

const TextTable& DialogCaption::table() {
    MissionControl::ReadLanguage();
    return *MissionControl::Language;
}

bool DialogCaption::set(qm::Handle<qm::Object> under, std::string_view path, const std::string& text) {
    if (!under) return false;
    qm::Handle<qm::Object> found = under->child(path);
    if (!found) return false;
    qm::Handle<qm::Label> label = found->get<qm::Label>();
    if (!label) return false;
    label->setText(text);
    return true;
}

bool DialogCaption::setKey(qm::Handle<qm::Object> under, std::string_view path, std::string_view key) {
    // The key is looked up before the label is sought, so the table is read even when no label is
    // there.
    return set(under, path, table()[key]);
}
