/*
 * Fills the static lists that the rest of the town reads. Load clears the leftovers of the last
 * mission, then runs the readers in a fixed order, since the tutorial's texts depend on isHelp and
 * isHelp on the list of levels. Each list is emptied before it is filled, so a table that cannot
 * be read leaves an empty list and not old rows. Shop boosters are added while reading, so one
 * bought later counts only from the next load.
 */
#include "town/TownScenesController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Xml.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogShop.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "town/TownPopups.h"
#include "town/TownTableReader.h"

#include <fmt/format.h>

namespace {

using Row = TownTableReader::Row;

void readTownTexts(TextTable& english, TextTable& vietnamese) {
    const auto root = TownTableReader::root(TownScenesController::kResource);
    if (!root) return;
    TownTableReader::eachRow(*root, [&](const Row& row) {
        english.add(std::string(row.node().name()), row.text(0));
        vietnamese.add(std::string(row.node().name()), row.text(1));
    });
}

bool vietnamese() {
    return VariableSystem::language == VariableSystem::kVietnamese;
}

}  // namespace

void TownScenesController::start() {
    Load();
}

void TownScenesController::Load() {
    isCreat = true;
    missionHud = qm::Object::find(TownPopups::kHud);
    // These objects survive scene loads, so dropping the handles alone would leave them alive.
    // Handles already empty are passed over.
    for (auto& waiting : queuePopup)
        if (waiting) waiting->destroy();
    queuePopup.clear();
    townsBusy = {};
    ReadIntroduceLevel();
    SetIsHelp();
    ReadIntroduceText();
    ReadMultimediaInformation();
    ReadMaketResearchInforType();
    ReadMaketResearchItem();
    ReadTechnogyData();
    SetLaguage();
}

void TownScenesController::ReadIntroduceLevel() {
    ListLevelIntroduce.clear();
    const auto root = TownTableReader::root(kIntroduceLevel);
    if (!root || root->childCount() == 0) return;
    // The rows sit one level down, under the root's first child.
    TownTableReader::eachRow(root->childAt(0),
                             [](const Row& row) { ListLevelIntroduce.push_back(row.number(0)); });
}

// Only raises isHelp: the guide must be on and the mission in the list. With no match the flag
// keeps its value.
void TownScenesController::SetIsHelp() {
    for (const int level : ListLevelIntroduce)
        if (CommonObjectScript::isGuide && level == VariableSystem::mission) isHelp = true;
    if (isHelp && VariableSystem::mission == kFreeSpinMission) LotteryController::countSpin = 0;
}

void TownScenesController::ReadIntroduceText() {
    ListTextIntroduce.clear();
    if (!isHelp) return;
    const auto root = TownTableReader::root(vietnamese() ? kIntroduceViet : kIntroduceEng);
    if (!root) return;
    const std::string mission = std::to_string(VariableSystem::mission);
    std::optional<qm::Xml::Node> lines;
    TownTableReader::eachRow(*root, [&](const Row& row) {
        // Compared as text, so a row marked "07" does not match mission 7. Of several matches the
        // last one wins.
        if (row.text(0) == mission) lines = row.node();
    });
    if (!lines) return;
    TownTableReader::eachRow(*lines, [](const Row& row) { ListTextIntroduce.push_back(row.text(0)); });
}

void TownScenesController::ReadMultimediaInformation() {
    const auto root = TownTableReader::root(kMultimediaTable);
    if (root)
        ReadMultimediaInformation(*root);
    else
        ListMutilmediaInfomation.clear();
}

// With the booster bought, attributes 3 and 4 each gain 10, so 20 and 30 become 30 and 40. Unlike
// in the research table, no cap is applied.
void TownScenesController::ReadMultimediaInformation(const qm::Xml::Node& rows) {
    ListMutilmediaInfomation.clear();
    const int bonus = DialogShop::BoughtItem[kBoosterMedia] ? kBoosterBonus : 0;
    TownTableReader::eachRow(rows, [bonus](const Row& row) {
        ListMutilmediaInfomation.push_back({row.number(0), row.text(1), row.text(2), row.number(3) + bonus,
                                            row.number(4) + bonus, row.number(5), row.number(6)});
    });
}

void TownScenesController::ReadMaketResearchInforType() {
    MaketResearchInforType.clear();
    const auto root = TownTableReader::root(kResearchForms);
    if (!root) return;
    const std::size_t language = vietnamese() ? 1 : 0;
    // Child 0 holds the English forms and child 1 the Vietnamese ones, so the count must exceed
    // the index before childAt is called.
    if (root->childCount() <= language) {
        qm::log::error("{}: the {} forms are missing", kResearchForms,
                       vietnamese() ? "Vietnamese" : "English");
        return;
    }
    TownTableReader::eachRow(root->childAt(language), [](const Row& row) {
        MaketResearchInforType.push_back({row.number(0), row.text(1), row.text(2)});
    });
}

void TownScenesController::ReadMaketResearchItem() {
    const auto root = TownTableReader::root(kResearchItems);
    if (root)
        ReadMaketResearchItem(*root);
    else
        ListMaketResearchItem.clear();
}

// The bonus is added before the cap: 95 with the booster makes 105 and is stored as 100, while 80
// becomes 90.
void TownScenesController::ReadMaketResearchItem(const qm::Xml::Node& rows) {
    ListMaketResearchItem.clear();
    const int bonus = DialogShop::BoughtItem[kBoosterResearch] ? kBoosterBonus : 0;
    TownTableReader::eachRow(rows, [bonus](const Row& row) {
        ListMaketResearchItem.push_back({row.number(0), row.text(1), row.text(2),
                                         SetPercent(row.number(3) + bonus), SetPercent(row.number(4) + bonus),
                                         row.number(5), row.number(6), row.number(7)});
    });
}

void TownScenesController::ReadTechnogyData() {
    const auto root = TownTableReader::root(kTechnologyTable);
    if (root)
        ReadTechnogyData(*root);
    else
        ListTechnogyData.clear();
}

void TownScenesController::ReadTechnogyData(const qm::Xml::Node& rows) {
    ListTechnogyData.clear();
    TownTableReader::eachRow(rows, [](const Row& row) {
        // newProducts starts as zeros and stays so when attribute 4 is empty.
        Technogy technogy{row.number(0), row.text(1), row.number(2), row.number(3), {}};
        const std::string products = row.text(4);
        if (!products.empty()) {
            std::size_t from = 0;
            // Cuts the text at semicolons. For "8;9;10" the parts start at 0, 2 and 4; the last
            // one finds no semicolon and takes the rest. A separator missing earlier throws, and
            // eachRow then drops just this row.
            for (std::size_t part = 0; part < technogy.newProducts.size(); ++part) {
                const std::size_t end = products.find(';', from);
                if (end == std::string::npos && part + 1 < technogy.newProducts.size())
                    throw qm::Xml::Error(fmt::format("{}: row {}: attribute 4 \"{}\" needs three numbers",
                                                     row.node().file(), row.node().path(), products));
                const auto piece = std::string_view(products).substr(
                    from, end == std::string::npos ? std::string::npos : end - from);
                technogy.newProducts[part] = row.shortNumber(piece, part);
                // After the last part end may be npos and the sum wraps to 0, but the loop is over
                // by then.
                from = end + 1;
            }
        }
        ListTechnogyData.push_back(technogy);
    });
}

void TownScenesController::SetLaguage() {
    if (!languageTowns) {
        auto english = std::make_shared<TextTable>(std::string(kResource) + " (English)");
        auto vietnamese = std::make_shared<TextTable>(std::string(kResource) + " (Vietnamese)");
        readTownTexts(*english, *vietnamese);
        languageTownsEN = std::move(english);
        languageTownsVI = std::move(vietnamese);
    }
    languageTowns = TextTable::current(languageTownsEN, languageTownsVI);
}

// Works before Load too, as the tables are fetched on demand. An unknown key is logged each time
// it is asked for.
std::string TownScenesController::text(std::string_view key) {
    if (!languageTowns) SetLaguage();
    if (!languageTowns->contains(key)) {
        qm::log::error("{}: no text \"{}\"", languageTowns->source(), key);
        return std::string(key);
    }
    return (*languageTowns)[key];
}

// Finds the row by position and not by its stored number, so the list must hold the technologies
// from 1 upward without a gap. The pointer holds only until ListTechnogyData is next read or
// cleared.
const Technogy* TownScenesController::technogy(int id) {
    if (id < 1 || id > static_cast<int>(ListTechnogyData.size())) return nullptr;
    return &ListTechnogyData[static_cast<std::size_t>(id - 1)];
}

// Keeps the text tables and missionHud. Waiting popups are only dropped from the queue, not
// destroyed as in Load.
void TownScenesController::reset() {
    townsBusy = {};
    isCreat = false;
    isHelp = false;
    ListLevelIntroduce.clear();
    ListTextIntroduce.clear();
    ListMutilmediaInfomation.clear();
    MaketResearchInforType.clear();
    ListMaketResearchItem.clear();
    ListTechnogyData.clear();
    queuePopup.clear();
}
