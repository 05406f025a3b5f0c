#include "missions/data/NewItem.h"

#include "missions/data/BreedFarm.h"
#include "missions/data/FieldFarm.h"
#include "missions/data/MachineInData.h"
#include "missions/data/MissionFields.h"
#include "missions/data/ProductData.h"
#include "missions/data/StaffData.h"
#include "missions/data/TownDataMission.h"

namespace Assets::Scripts::Common {

namespace {

constexpr std::int32_t kResearchGroup = 10;

// The ids that a type names; the popup builds picture paths from them.
void checkId(const qm::Xml::Node& node, const std::string& type, std::int32_t id) {
    using Town::TownDataMission;
    const auto in = [&](std::int32_t first, std::int32_t last) {
        if (id < first || id > last) MissionFields::int16In(node, "id", first, last);
    };
    if (type == NewItem::kField) return in(Farm::FieldFarm::kFields, Farm::FieldFarm::kPonds);
    if (type == NewItem::kBreed) return in(Farm::BreedFarm::kFirstBreed, Farm::BreedFarm::kLastBreed);
    if (type == NewItem::kMachine) {
        return in(Factory::ReadDataMission::MachineInData::kFirstKind,
                  Factory::ReadDataMission::MachineInData::kLastKind);
    }
    if (type == NewItem::kStaff) return in(Town::StaffData::kFirstKind, Town::StaffData::kLastKind);
    if (type == NewItem::kProduct)
        return in(Store::ProductData::kFirstProduct, Store::ProductData::kLastProduct);
    if (type == NewItem::kBuilding) return in(TownDataMission::kStaffHouse, TownDataMission::kTechnology);
    if (id >= NewItem::kFirstMedium)
        return in(NewItem::kFirstMedium, NewItem::kFirstMedium + TownDataMission::kLastMedium);
    if (id < 0 || id % kResearchGroup > TownDataMission::kLastResearchForm) {
        MissionFields::fail(node,
                            "attribute \"id\" = \"" + std::string(node.text("id")) +
                                "\" is neither an advertising medium (20 to 24) nor a market-research form");
    }
}

}  // namespace

void NewItem::Readxml(const qm::Xml::Node& node) {
    type = std::string(node.text("type"));
    id = MissionFields::int16(node, "id");
    level = MissionFields::level(node, "level", 1);
    checkId(node, type, id);
}

}  // namespace Assets::Scripts::Common
