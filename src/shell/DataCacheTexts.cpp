// The three stored texts of DataCache: writing them, their defaults, and reading them back.
#include "shell/DataCache.h"

#include <utility>

namespace {

// Reads the first `records.size()` pieces of `text` over `records`; a piece that does not read, or is
// missing, leaves its record as it was and is counted. Pieces past the count, such as the empty one after the
// last comma, are not read.
template <class Record>
std::vector<Record> parseFixed(std::string_view text, std::vector<Record> records,
                               SavedText::Damage& damage) {
    const std::vector<std::string_view> pieces = SavedText::split(text, ',');
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<Record> read = i < pieces.size() ? Record::parse(pieces[i]) : std::nullopt;
        if (read) {
            records[i] = *read;
        } else {
            damage.add(static_cast<int>(i) + 1);
        }
    }
    return records;
}

template <class Record>
std::string joinEach(const std::vector<Record>& records, bool trailing) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0 && !trailing) text += ",";
        text += records[i].toText();
        if (trailing) text += ",";
    }
    return text;
}

}  // namespace

std::string DataCache::missionText(const std::vector<MissionDataSave>& records) {
    return joinEach(records, true);
}

std::vector<MissionDataSave> DataCache::defaultMissions() {
    std::vector<MissionDataSave> records;
    records.emplace_back(1, 0, 0, 1);
    for (int mission = 2; mission <= kMissionCount; ++mission) records.emplace_back(mission, 0, 0, 0);
    return records;
}

std::vector<MissionDataSave> DataCache::parseMissions(std::string_view text,
                                                      std::vector<MissionDataSave> defaults,
                                                      SavedText::Damage& damage) {
    return parseFixed(text, std::move(defaults), damage);
}

std::string DataCache::achievementText(const std::vector<AchievementCache>& records) {
    return joinEach(records, true);
}

std::vector<AchievementCache> DataCache::defaultAchievements() {
    std::vector<AchievementCache> records;
    for (int group = 1; group <= kGroupCount; ++group) records.emplace_back(group, 1, 0, 0);
    return records;
}

std::vector<AchievementCache> DataCache::parseAchievements(std::string_view text,
                                                           std::vector<AchievementCache> defaults,
                                                           SavedText::Damage& damage) {
    return parseFixed(text, std::move(defaults), damage);
}

std::string DataCache::currentMissionText(const std::vector<CurrentMission>& entries) {
    return joinEach(entries, false);
}

std::vector<CurrentMission> DataCache::parseCurrentMissions(std::string_view text,
                                                            SavedText::Damage& damage) {
    std::vector<CurrentMission> entries;
    bool hasMe = false;
    int index = 0;
    for (const std::string_view piece : SavedText::split(text, ',')) {
        ++index;
        std::optional<CurrentMission> entry = CurrentMission::parse(piece);
        if (!entry) {
            damage.add(index);
            continue;
        }
        hasMe = hasMe || entry->FB_id == CurrentMission::kMe;
        entries.push_back(std::move(*entry));
    }
    if (!hasMe) {
        // The player's own entry, missing, counts as one more that does not read.
        damage.add(index + 1);
        entries.insert(entries.begin(), *CurrentMission::parse(kDefaultCurrentMission));
    }
    return entries;
}
