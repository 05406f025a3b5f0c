/*
 * Builds the fuzz targets: each pairs seed inputs with a function that hands one input to readers
 * of the game. Saves, stored texts and replies are parsed straight from memory, while mission and
 * table inputs are written to the overlay as files, since their readers load by resource name.
 * What the readers return is dropped, and what they throw passes through feed to the caller. Some
 * file readers use qm::Runtime::resources(), so the runtime has to be open before they are fed.
 */
#include "Targets.h"

#include <fstream>

#include "engine/PreferencesFile.h"
#include "engine/ResourcePaths.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "factory/FactoryScenesController.h"
#include "missions/DialogAchievement.h"
#include "missions/MissionData.h"
#include "missions/ReadXML.h"
#include "online/ReplyJson.h"
#include "shell/DataCache.h"
#include "shell/TextTable.h"
#include "shell/VariableSystem.h"
#include "store/StaffTable.h"
#include "town/TownScenesController.h"

namespace fuzz {

namespace fs = std::filesystem;
using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::ReadXML;

namespace {

constexpr int kStaffKinds = 8;
constexpr int kStaffLevels = 6;

// A file that cannot be opened gives an empty string, not an error, so its seed would hold just
// the number line.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every stored text the save holds, each parsed by its own reader.
void parseStoredTexts(const qm::PreferencesFile::Values& values) {
    // A missing key and a value of another type both come back as empty text, so the four parsers
    // below are called whatever the save holds.
    auto text = [&](const char* key) -> std::string {
        auto found = values.find(key);
        if (found == values.end()) return {};
        const auto* held = std::get_if<std::string>(&found->second);
        return held ? *held : std::string();
    };
    SavedText::Damage damage;
    DataCache::parseMissions(text(DataCache::Mission_data_key), DataCache::defaultMissions(), damage);
    DataCache::parseAchievements(text(DataCache::Achievement_data_key), DataCache::defaultAchievements(),
                                 damage);
    DataCache::parseCurrentMissions(text(DataCache::Current_mission_data_key), damage);
    VariableSystem::parseGuided(text(VariableSystem::kGuidedLevelsKey), damage);
}

qm::PreferencesFile::Values goodSave() {
    qm::PreferencesFile::Values values;
    std::vector<MissionDataSave> missions = DataCache::defaultMissions();
    missions.at(0) = MissionDataSave(1, 2500, 3, 1);
    // The texts built by the game's own writers follow a change of the stored format; the literal
    // for the current missions below has to be changed by hand.
    values[DataCache::Mission_data_key] = DataCache::missionText(missions);
    values[DataCache::Achievement_data_key] = DataCache::achievementText(DataCache::defaultAchievements());
    values[DataCache::Current_mission_data_key] = std::string("Me-User-7,42-Friend-3,");
    values[VariableSystem::kGuidedLevelsKey] = VariableSystem::guidedText({true, false, true});
    values[VariableSystem::kDiamondKey] = 8;
    values[VariableSystem::kHeartKey] = 5;
    values[VariableSystem::kLanguageKey] = std::string("Vietnamese");
    return values;
}

Target saveTarget() {
    Target target{"save", {qm::PreferencesFile::write(goodSave()), qm::PreferencesFile::write({})}, {}};
    target.feed = [](const std::string& input) {
        std::string cause;
        // Texts are parsed only when the save itself is accepted; a refused one ends here with its
        // cause unused.
        if (auto values = qm::PreferencesFile::read(input, cause)) parseStoredTexts(*values);
    };
    return target;
}

// The stored texts alone, with more of their own damage than a save with a good checksum lets through.
Target textsTarget() {
    Target target{"texts", {}, {}};
    for (const auto& [key, value] : goodSave()) {
        if (const auto* text = std::get_if<std::string>(&value)) target.seeds.push_back(key + "=" + *text);
    }
    target.feed = [](const std::string& input) {
        const std::size_t equals = input.find('=');
        qm::PreferencesFile::Values values;
        // The first equals sign ends the key, so a=b=c sets a to b=c. With none, values stays
        // empty and the parsers get empty texts.
        if (equals != std::string::npos) values[input.substr(0, equals)] = input.substr(equals + 1);
        parseStoredTexts(values);
    };
    return target;
}

// A target whose input is a data file put in the overlay as `resource` before `read` runs.
struct FileReader {
    // Path without the .xml ending; the same name finds the seed under assets/data and places the
    // input in the overlay.
    std::string resource;
    std::function<void()> read;
};

Target fileTarget(std::string name, std::vector<FileReader> readers, const fs::path& assets,
                  const fs::path& overlay) {
    Target target{std::move(name), {}, {}};
    // Each seed starts with its reader's number and a line break, so damage can move an input to another
    // reader.
    for (std::size_t n = 0; n < readers.size(); ++n) {
        target.seeds.push_back(std::to_string(n) + "\n" +
                               readFile(assets / "data" / (readers[n].resource + ".xml")));
    }
    // Moving readers has to wait until the loop above has used their names. The closure then owns
    // them and a copy of overlay, so the Target may outlive this call.
    target.feed = [readers = std::move(readers), overlay](const std::string& input) {
        const std::size_t line = input.find('\n');
        std::size_t which = 0;
        for (std::size_t n = 0; n < std::min<std::size_t>(line, 4); ++n)
            which = which * 10 + unsigned(input[n]) % 10;
        const FileReader& reader = readers[which % readers.size()];
        const fs::path file = overlay / (reader.resource + ".xml");
        // Resource names can hold folders, as Farm/XMLFile/ElementFarm does, and an ofstream does
        // not create them.
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before read() opens the file; a named stream would need closing first.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << (line == std::string::npos ? input : input.substr(line + 1));
        reader.read();
        fs::remove(file);
    };
    return target;
}

std::vector<FileReader> missionReaders() {
    std::vector<FileReader> readers;
    for (int level : {1, 2, 3, 10, 25, 50}) {
        readers.push_back({MissionData::resourceOf(level),
                           [level] { (void)MissionData::read(qm::Runtime::resources(), level); }});
    }
    return readers;
}

std::vector<FileReader> tableReaders() {
    // The closures made by both helpers keep the bare pointer, so the names passed in must live as
    // long as the target, as literals do.
    auto xml = [](const char* resource) {
        return FileReader{resource, [resource] { ReadXML(resource, ReadXML::kRoot); }};
    };
    auto texts = [](const char* resource) {
        return FileReader{resource, [resource] { TextTable(resource).read(resource); }};
    };
    return {
        {FactoryScenesController::kPositionTable, FactoryScenesController::ReadMachinePosition},
        {FactoryScenesController::kMachineTable, FactoryScenesController::ReadMachineInformation},
        {FactoryScenesController::kProductTable, FactoryScenesController::ReadProductInfor},
        {FactoryScenesController::kIntroduceEng, FactoryScenesController::ReadIntroduceText},
        {TownScenesController::kIntroduceLevel, TownScenesController::ReadIntroduceLevel},
        {TownScenesController::kIntroduceEng, TownScenesController::ReadIntroduceText},
        {TownScenesController::kMultimediaTable, [] { TownScenesController::ReadMultimediaInformation(); }},
        {TownScenesController::kResearchForms, TownScenesController::ReadMaketResearchInforType},
        {TownScenesController::kResearchItems, [] { TownScenesController::ReadMaketResearchItem(); }},
        {TownScenesController::kTechnologyTable, [] { TownScenesController::ReadTechnogyData(); }},
        {StaffTable::kTable,
         [] {
             // A new table for each input, so no selection held in the object carries over from
             // the last; at most 8 times 6, or 48, pairs of kind and level are asked.
             StaffTable table;
             for (int kind = 0; kind < kStaffKinds; ++kind) {
                 if (!table.select(kind)) continue;
                 (void)table.name();
                 for (int level = 0; level < kStaffLevels; ++level) {
                     (void)table.getValue("speed", level);
                     (void)table.trainingCost(level);
                 }
             }
         }},
        {DialogAchievement::kTableResource, DialogAchievement::ReadAchievementTable},
        {"Settings", [] { qm::Settings::load(qm::Runtime::resources()); }},
        xml("Farm/XMLFile/ElementFarm"),
        xml("Farm/XMLFile/FrameItem"),
        texts("Mission/Language/EN"),
        texts("Factory/XMLFile/VI"),
        texts(TownScenesController::kResource),
    };
}

Target repliesTarget() {
    Target target{
        "replies",
        {R"({"data":[{"id":"100200","name":"Lan","score":"12500","mission":"7"}]})",
         R"({"data":[{"id":1,"name":"An","picture":{"data":{"url":"https://example.org/a.jpg"}}}]})",
         R"({"data":[{"id":"9","from":{"id":"8","name":"B\u1ea3o"},"data":"heart"}],"paging":{}})",
         R"({"data":[]})", R"([1,2,{"data":null}])"},
        {}};
    target.feed = [](const std::string& input) {
        auto list = ReplyJson::dataList(input, "fuzz");
        if (!list || !list->is_array()) return;
        for (auto& record : *list) {
            // Asked of records of whatever type, also ones that are not objects; the two lookups
            // below test is_object() first because they index the record.
            for (const char* member : {"id", "name", "score", "mission", "data", "fb_id"})
                (void)ReplyJson::text(record, member);
            if (record.is_object() && record.contains("from")) (void)ReplyJson::text(record["from"], "id");
            if (record.is_object() && record.contains("picture") && record["picture"].is_object() &&
                record["picture"].contains("data"))
                (void)ReplyJson::text(record["picture"]["data"], "url");
        }
    };
    return target;
}

}  // namespace

// Seed files are read during this call, so assets must be in place by now, while the overlay is
// written only when a file target is fed.
std::vector<Target> makeTargets(const fs::path& assets, const fs::path& overlay) {
    std::vector<Target> targets;
    // main.cpp holds its own list of these target names; one missing there still runs, but is
    // reported as unknown when asked for by name.
    targets.push_back(saveTarget());
    targets.push_back(textsTarget());
    targets.push_back(fileTarget("mission", missionReaders(), assets, overlay));
    targets.push_back(fileTarget("tables", tableReaders(), assets, overlay));
    targets.push_back(repliesTarget());
    return targets;
}

}  // namespace fuzz
