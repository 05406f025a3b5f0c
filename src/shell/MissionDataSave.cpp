/*
 * Turns one mission's progress into dash-separated text and back, leaving the splitting and number
 * reading to SavedText.
 */
#include "shell/MissionDataSave.h"

#include "shell/SavedText.h"

#include <fmt/format.h>

#include <vector>

std::string MissionDataSave::toText() const {
    return fmt::format("{}-{}-{}-{}", Mission, Score, Star, Open);
}

std::optional<MissionDataSave> MissionDataSave::parse(std::string_view entry) {
    const std::vector<std::string_view> fields = SavedText::split(entry, '-');
    // Fields past the fourth are ignored. A minus sign counts as a separator, so "1--5-2-1" yields
    // an empty score field and is rejected.
    if (fields.size() < 4) return std::nullopt;
    const auto mission = SavedText::number<std::uint16_t>(fields[0]);
    const auto score = SavedText::number<std::uint32_t>(fields[1]);
    const auto star = SavedText::number<std::uint16_t>(fields[2]);
    const auto open = SavedText::number<std::uint16_t>(fields[3]);
    if (!mission || !score || !star || !open) return std::nullopt;
    return MissionDataSave(*mission, *score, *star, *open);
}
