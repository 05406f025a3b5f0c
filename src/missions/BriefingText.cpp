#include "missions/BriefingText.h"

#include "engine/Object.h"
#include "missions/MissionControl.h"
#include "ui/Label.h"

std::string BriefingText::of(std::string_view key) {
    return MissionControl::text(key);
}

void BriefingText::set(qm::Handle<qm::Object> under, std::string_view path, const std::string& text) {
    if (!under) return;
    if (auto found = under->child(path))
        if (auto label = found->get<qm::Label>()) label->setText(text);
}
