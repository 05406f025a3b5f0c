/*
 * Turns one achievement entry into text and back, with both directions relying on the same order
 * of four fields.
 */
#include "shell/AchievementCache.h"

#include "shell/SavedText.h"

#include <fmt/format.h>

#include <vector>

std::string AchievementCache::toText() const {
    return fmt::format("{}-{}-{}-{}", Group, Level, Value, Notify);
}

std::optional<AchievementCache> AchievementCache::parse(std::string_view entry) {
    const std::vector<std::string_view> fields = SavedText::split(entry, '-');
    if (fields.size() < 4) return std::nullopt;
    // The members are 32 bits wide, but a group or level above 32767 is written and then refused
    // here.
    const auto group = SavedText::number<std::int16_t>(fields[0]);
    const auto level = SavedText::number<std::int16_t>(fields[1]);
    std::optional<std::int32_t> value = SavedText::number<std::int32_t>(fields[2]);
    std::string_view notifyField = fields[3];
    // A counter below zero is written with its minus sign, which is also the separator: "20-1--5-0".
    if (fields.size() == 5 && SavedText::trim(fields[2]).empty()) {
        // "20-1--5-0" splits into "20", "1", "", "5", "0": the empty third field marks the sign,
        // giving -5.
        value = SavedText::number<std::int32_t>("-" + std::string(SavedText::trim(fields[3])));
        notifyField = fields[4];
    }
    const auto notify = SavedText::number<std::int16_t>(notifyField);
    if (!group || !level || !value || !notify) return std::nullopt;
    return AchievementCache(*group, *level, *value, *notify);
}
