/*
 * Assembles all records of one mission in a local object, section by section, and hands it over at
 * the end. The sections are read in a fixed order and the first failure throws, so the caller gets
 * either a complete set or none. Optional sections that are missing leave empty or default values.
 */
#include "missions/data/MissionRecords.h"

#include "missions/data/MissionFields.h"

namespace Assets::Scripts::Common {

namespace {

// Returns the named section; if the lookup finds none, the call to child is there for its
// exception.
qm::Xml::Node required(const ReadXML& file, std::string_view name) {
    if (const auto found = file.getDataByName(name)) return *found;
    return file.xmlDoc.root().child(name);  // throws, naming the missing element
}

}  // namespace

MissionRecords MissionRecords::read(const ReadXML& file) {
    MissionRecords records;
    records.targetCommon = std::make_shared<TargetCommon>();
    records.targetCommon->Readxml(required(file, "Target"));
    records.farmDataMission = std::make_shared<Farm::FarmDataMission>();
    records.farmDataMission->getDataFromXML(required(file, "Farm"));
    records.factoryDataMission = std::make_shared<Factory::ReadDataMission::FactoryDataMission>();
    records.factoryDataMission->getDataFromXML(required(file, "Factory"));
    records.shopDataMission = std::make_shared<Store::ShopDataMission>();
    records.shopDataMission->getDataFromXML(required(file, "Shop"));
    records.townDataMission = std::make_shared<Town::TownDataMission>();
    records.townDataMission->GetDataFromXML(required(file, "City"));
    records.readTip(file);
    // Made even without a <Star> element, so the pointer is set after every successful read; the
    // thresholds and rewards are then 0.
    records.starMission = std::make_shared<StarMission>();
    if (const auto star = file.getDataByName("Star")) records.starMission->Readxml(*star);
    records.readNewItems(file);
    return records;
}

void MissionRecords::readTip(const ReadXML& file) {
    tip_en.clear();
    tip_vi.clear();
    if (const auto tip = file.getDataByName("Tip")) {
        // The plain "text" attribute goes to tip_vi and "text1" to tip_en; a missing one gives an
        // empty string.
        tip_vi = std::string(tip->text("text", ""));
        tip_en = std::string(tip->text("text1", ""));
    }
}

void MissionRecords::readNewItems(const ReadXML& file) {
    itemsInNew.clear();
    const auto list = file.getDataByName("NewItem");
    if (!list) return;
    MissionFields::elementsOnly(*list);
    for (const qm::Xml::Node& child : list->children()) {
        NewItem item;
        // The item is filled before it is added, so an entry that throws never enters the list.
        item.Readxml(child);
        itemsInNew.push_back(std::move(item));
    }
}

}  // namespace Assets::Scripts::Common
