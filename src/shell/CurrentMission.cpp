/*
 * Turns a reached mission into one dash-separated text and back, blanking both separators inside
 * the fields so that a written entry splits again where it was joined.
 */
#include "shell/CurrentMission.h"

#include "shell/SavedText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

std::string withoutSeparators(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '-' || c == ','; }, ' ');
    return text;
}

}  // namespace

std::string CurrentMission::toText() const {
    return withoutSeparators(FB_id) + "-" + withoutSeparators(Name) + "-" + withoutSeparators(Mission);
}

std::optional<CurrentMission> CurrentMission::parse(std::string_view entry) {
    const std::vector<std::string_view> fields = SavedText::split(entry, '-');
    // Fields past the third are ignored: "Me-User-1-9" reads as mission 1, while "Me-User" has too
    // few and gives nothing.
    if (fields.size() < 3 || !SavedText::number<std::int16_t>(fields[2])) return std::nullopt;
    return CurrentMission(std::string(fields[0]), std::string(fields[1]), std::string(fields[2]));
}

int CurrentMission::missionNumber() const {
    return SavedText::number<std::int16_t>(Mission).value_or(0);
}
