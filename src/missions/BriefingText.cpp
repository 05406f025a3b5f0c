/*
 * Looks up texts, joins counts to names and fills labels, doing nothing where a label is missing.
 */
#include "missions/BriefingText.h"

#include "engine/Object.h"
#include "missions/MissionControl.h"
#include "ui/Label.h"

namespace {

constexpr const char* kSingular = "_one";

}  // namespace

std::string BriefingText::of(std::string_view key) {
    return MissionControl::text(key);
}

std::string BriefingText::counted(std::int64_t count, std::string_view key) {
    const std::string singular = std::string(key) + kSingular;
    // Must come before Language is used on the next line.
    MissionControl::ReadLanguage();
    // A count of 1 without a singular entry uses the plain key, as 0 and 2 do.
    const bool one = count == 1 && MissionControl::Language->contains(singular);
    return std::to_string(count) + " " + of(one ? std::string_view(singular) : key);
}

void BriefingText::set(qm::Handle<qm::Object> under, std::string_view path, const std::string& text) {
    if (!under) return;
    if (auto found = under->child(path))
        if (auto label = found->get<qm::Label>()) label->setText(text);
}
