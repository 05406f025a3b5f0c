#pragma once
// One achievement group's saved progress: the level being worked on, the counter toward its target and
// whether reaching it was announced, with its stored form "Group-Level-Value-Notify".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AchievementCache {
  public:
    std::int32_t Group = 1;
    std::int32_t Level = 1;
    std::int32_t Value = 0;
    std::int32_t Notify = 0;

    AchievementCache() = default;
    AchievementCache(std::int32_t group, std::int32_t level, std::int32_t value, std::int32_t notify)
        : Group(group), Level(level), Value(value), Notify(notify) {}

    // "3-1-0-0", without the comma that follows each entry.
    std::string toText() const;
    // Nothing unless the entry has the four fields and each reads: group, level and notify flag as signed
    // 16-bit numbers, the counter as a signed 32-bit one.
    static std::optional<AchievementCache> parse(std::string_view entry);

    bool operator==(const AchievementCache&) const = default;
};
