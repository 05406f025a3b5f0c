/*
 * Fills the static tables that the factory works from and answers lookups in them. Each table
 * reader builds its rows in local lists and hands them to the statics after the last check, so a
 * row that throws leaves the earlier content whole. Boosters are applied while reading, which
 * means prices and times in the lists are already reduced. Lookups turn an id into a list
 * position, which is why the readers insist on gapless ids in order. The text tables are loaded on
 * first use.
 */
#include "factory/FactoryScenesController.h"

#include <fmt/format.h>

#include "factory/FactoryTable.h"
#include "missions/DialogShop.h"
#include "shell/VariableSystem.h"

void FactoryScenesController::SetLaguage() {
    // languageVardek doubles as the sign that both tables are built; a later language change needs
    // only SelectLanguage.
    if (languageVardek) return;
    TextTable::readPair(languageVardekEN, languageVardekVI, kEnglishResource, kVietnameseResource);
    SelectLanguage();
}

void FactoryScenesController::SelectLanguage() {
    languageVardek = TextTable::current(languageVardekEN, languageVardekVI);
}

const std::string& FactoryScenesController::text(const char* key) {
    if (!languageVardek) SetLaguage();
    return (*languageVardek)[key];
}

void FactoryScenesController::ReadMachinePosition() {
    const qm::Xml xml = FactoryTable::load(kPositionTable);
    const qm::Xml::Node types = FactoryTable::child(xml.root(), 0);
    std::vector<std::vector<PositionMachine>> positions;
    for (const qm::Xml::Node& type : types.children()) {
        std::vector<PositionMachine> slots;
        for (const qm::Xml::Node& slot : type.children())
            slots.emplace_back(FactoryTable::decimal(slot, 1), FactoryTable::decimal(slot, 2));
        if (slots.size() < static_cast<size_t>(kSlots))
            FactoryTable::fail(type, "lists fewer than six slots");
        positions.push_back(std::move(slots));
    }
    if (positions.size() < static_cast<size_t>(kMachineTypes))
        FactoryTable::fail(types, "lists fewer than four machine types");
    std::vector<int> introduce;
    for (const qm::Xml::Node& mission : FactoryTable::child(xml.root(), 1).children())
        introduce.push_back(FactoryTable::integer(mission, 0));
    // Both lists come from one file and are replaced together, so positions and tutorial missions
    // never mix two readings.
    LPositionMachine = std::move(positions);
    ListLevelIntroduce = std::move(introduce);
}

void FactoryScenesController::ReadMachineInformation() {
    const qm::Xml xml = FactoryTable::load(kMachineTable);
    const bool cheaper = DialogShop::BoughtItem[kCheaperMachineBooster];
    std::vector<MachineInfomation> machines;
    for (const qm::Xml::Node& type : xml.root().children()) {
        const qm::Xml::Node head = FactoryTable::child(type, 0);
        int cost = FactoryTable::integer(head, 3);
        if (cost < 0) FactoryTable::fail(head, "a machine cannot cost less than nothing");
        // The fraction is dropped: 155 becomes 139.5, then 139. The price-drop power-up is applied
        // later, on this reduced price.
        if (cheaper) cost = static_cast<int>(cost * kCheaperMachineRate);
        machines.emplace_back(FactoryTable::integer(head, 0), std::string(FactoryTable::text(head, 1)),
                              std::string(FactoryTable::text(head, 2)), cost,
                              FactoryTable::integers(FactoryTable::child(type, 1)),
                              FactoryTable::integers(FactoryTable::child(type, 2)));
        // Tested after the row is added, so the first row must have id 1; machineType relies on
        // this to index by id - 1.
        if (machines.back().IDMachine != static_cast<int>(machines.size()))
            FactoryTable::fail(head, "machine types must be listed in id order from 1");
    }
    if (machines.size() < static_cast<size_t>(kMachineTypes))
        FactoryTable::fail(xml.root(), "lists fewer than four machine types");
    listMachineInfomation = std::move(machines);
}

void FactoryScenesController::ReadProductInfor() {
    const qm::Xml xml = FactoryTable::load(kProductTable);
    const bool faster = DialogShop::BoughtItem[kFasterProductionBooster];
    std::vector<std::shared_ptr<ProductInfomation>> products;
    for (const qm::Xml::Node& row : xml.root().children()) {
        const qm::Xml::Node recipeRow = FactoryTable::child(row, 0);
        std::vector<int> recipe = FactoryTable::integers(recipeRow);
        // The first number counts the kinds, and an id and a quantity follow for each: 2, 1, 3, 4,
        // 2 is five numbers, 1 + 2 * 2. The length test also keeps recipe[i + 1] in range below.
        if (recipe.empty() || recipe[0] < 1 || recipe[0] > 2 ||
            recipe.size() != static_cast<size_t>(1 + 2 * recipe[0]))
            FactoryTable::fail(recipeRow,
                               "a recipe is a kind count of 1 or 2, then id and quantity of each kind");
        for (size_t i = 1; i < recipe.size(); i += 2)
            if (recipe[i] < 1 || recipe[i] > 9 || recipe[i + 1] < 1)
                FactoryTable::fail(recipeRow, "a material id is 1 to 9 and a quantity at least 1");
        const qm::Xml::Node info = FactoryTable::child(row, 1);
        float time = FactoryTable::decimal(info, 2);
        // Written as a negation so that a NaN, which compares false, is refused too.
        if (!(time > 0.0f)) FactoryTable::fail(info, "a production time must be above 0");
        if (faster) time = static_cast<float>(time * kFasterProductionRate);
        auto product = std::make_shared<ProductInfomation>(
            FactoryTable::integer(info, 0), std::move(recipe), std::string(FactoryTable::text(info, 1)), time,
            FactoryTable::integer(info, 3), FactoryTable::integer(info, 4), FactoryTable::integer(info, 5));
        // Tested before the row is added: with two products stored, the next must be 9.
        if (product->IDProduct != kFirstProduct + static_cast<int>(products.size()))
            FactoryTable::fail(info, fmt::format("expected product {}", kFirstProduct + products.size()));
        products.push_back(std::move(product));
    }
    listProductInformation = std::move(products);
}

void FactoryScenesController::ReadIntroduceText() {
    const qm::Xml xml = FactoryTable::load(VariableSystem::isVietnamese() ? kIntroduceViet : kIntroduceEng);
    const std::string number = std::to_string(VariableSystem::mission);
    std::vector<std::string> texts;
    for (const qm::Xml::Node& mission : xml.root().children()) {
        if (FactoryTable::text(mission, 0) != number) continue;
        // If a mission is listed twice, the lines of its last entry win.
        texts.clear();
        for (const qm::Xml::Node& line : mission.children()) texts.emplace_back(FactoryTable::text(line, 0));
    }
    // Appends, so the caller must empty ListTextIntroduce first, as setUp does, or the lines of an
    // earlier reading stay in front.
    ListTextIntroduce.insert(ListTextIntroduce.end(), texts.begin(), texts.end());
}

std::shared_ptr<ProductInfomation> FactoryScenesController::product(int id) {
    const int index = id - kFirstProduct;
    if (index < 0 || index >= static_cast<int>(listProductInformation.size())) return nullptr;
    return listProductInformation[static_cast<size_t>(index)];
}

const MachineInfomation& FactoryScenesController::machineType(int id) {
    // Id 0 wraps to a huge index, so at() throws for it as for an id past the end.
    return listMachineInfomation.at(static_cast<size_t>(id - 1));
}

int FactoryScenesController::priceAfterDrop(int cost) {
    // Truncates towards zero: 101 gives 75.75, so the price is 75.
    return static_cast<int>(static_cast<float>(cost) * kPriceDropRate);
}
