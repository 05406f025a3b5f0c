/*
 * Reads the town's part of a mission: each child of the <City> element opens one building, and its
 * id decides how the entry's own children are read. GetDataFromXML first empties the lists, then
 * lets readStaffHouse and readIds append to them, and checks the number of hired staff last.
 */
#include "missions/data/TownDataMission.h"

#include "engine/Log.h"
#include "missions/data/MissionFields.h"
#include "missions/data/ProductData.h"

#include <algorithm>

namespace Assets::Scripts::Town {

using Common::MissionFields;

bool TownDataMission::isOpen(std::int32_t building) const {
    return std::find(buildingsOpen.begin(), buildingsOpen.end(), building) != buildingsOpen.end();
}

void TownDataMission::GetDataFromXML(const qm::Xml::Node& node) {
    isCanSick = false;
    staffsData.clear();
    buildingsOpen.clear();
    itemsInShop.clear();
    typesMedia.clear();
    typesResearch.clear();
    // A new object brings back the default goal, number 0 and level 1, which stays when no
    // staff-house entry has a "number".
    targetTraning = std::make_shared<TargetTraining>();
    MissionFields::elementsOnly(node);
    for (const qm::Xml::Node& entry : node.children()) {
        const std::int32_t id = MissionFields::int16In(entry, "id", kStaffHouse, kTechnology);
        // Recorded for every valid id, whether or not the entry has content; a repeated building
        // is listed twice, which makes no difference to isOpen.
        buildingsOpen.push_back(id);
        MissionFields::elementsOnly(entry);
        switch (id) {
            case kStaffHouse:
                readStaffHouse(entry);
                break;
            case kSupermarket:
                readIds(entry, Store::ProductData::kFirstProduct, Store::ProductData::kLastProduct,
                        itemsInShop);
                break;
            case kAdvertising:
                readIds(entry, 0, kLastMedium, typesMedia);
                break;
            case kMarketResearch:
                readIds(entry, 0, kLastResearchForm, typesResearch);
                break;
            case kLuckyWheel:
                targetNumberLoterry = MissionFields::count(entry, "targetNumber", 0);
                break;
            default:
                break;  // the technology building only opens
        }
    }
    // Counted after the loop because several staff-house entries may each add staff; the limit
    // applies to their sum.
    const auto hired =
        std::count_if(staffsData.begin(), staffsData.end(), [](const auto& s) { return s->isHired; });
    if (hired > kStaffSlots) {
        MissionFields::fail(node, std::to_string(hired) + " staff kinds hired at start, and the store has " +
                                      std::to_string(kStaffSlots) + " counters");
    }
}

void TownDataMission::readStaffHouse(const qm::Xml::Node& entry) {
    isCanSick = entry.asBool("fail", isCanSick);
    // The level is read only along with a number, and then without a fallback.
    if (entry.has("number")) {
        targetTraning->targetNumber = MissionFields::count(entry, "number", 0);
        targetTraning->targetLevel =
            MissionFields::int16In(entry, "level", MissionFields::kFirstLevel, MissionFields::kLastLevel);
    }
    for (const qm::Xml::Node& child : entry.children()) {
        // Staff read before this child stay: if the second of three has no id, the first is kept
        // and the third is never read.
        if (!child.has("id")) {
            // The rest of this entry is skipped; the next building entry is read as usual.
            qm::log::error("Why null: {}: element {} has no \"id\"", child.file(), child.path());
            return;
        }
        // The index runs on across staff-house entries, matching the position in staffsData.
        const auto index = static_cast<std::int32_t>(staffsData.size());
        staffsData.push_back(std::make_shared<StaffData>(StaffData::read(child, index)));
    }
}

// Appends to the list passed in, so two entries for the same building add up, in file order and
// with duplicates kept. An id outside first to last throws and ends the whole read.
void TownDataMission::readIds(const qm::Xml::Node& entry, std::int32_t first, std::int32_t last,
                              std::vector<std::int32_t>& list) {
    for (const qm::Xml::Node& child : entry.children())
        list.push_back(MissionFields::int16In(child, "id", first, last));
}

}  // namespace Assets::Scripts::Town
