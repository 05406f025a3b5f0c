/*
 * Reads one new-item entry and checks its id against the type given beside it. Readxml takes the
 * type first, idsOf turns it into an id range, and a type without a range goes to
 * checkMediumOrForm, which tells media and research forms apart by the id alone.
 */
#include "missions/data/NewItem.h"

#include "missions/data/BreedFarm.h"
#include "missions/data/FieldFarm.h"
#include "missions/data/MachineInData.h"
#include "missions/data/MissionFields.h"
#include "missions/data/ProductData.h"
#include "missions/data/StaffData.h"
#include "missions/data/TownDataMission.h"

#include <optional>

namespace Assets::Scripts::Common {

namespace {

// The last decimal digit of a research id is its form: 13 is checked as form 3.
constexpr std::int32_t kResearchGroup = 10;

struct IdRange {
    std::int32_t first;
    std::int32_t last;
};

// The ids that a type names (the popup builds picture paths from them); nothing for the catch-all type.
std::optional<IdRange> idsOf(const std::string& type) {
    using Factory::ReadDataMission::MachineInData;
    using Town::TownDataMission;
    // The type must match exactly, including case; any other text ends in nullopt and is treated
    // as the catch-all type.
    if (type == NewItem::kField) return IdRange{Farm::FieldFarm::kFields, Farm::FieldFarm::kPonds};
    if (type == NewItem::kBreed) return IdRange{Farm::BreedFarm::kFirstBreed, Farm::BreedFarm::kLastBreed};
    if (type == NewItem::kMachine) return IdRange{MachineInData::kFirstKind, MachineInData::kLastKind};
    if (type == NewItem::kStaff) return IdRange{Town::StaffData::kFirstKind, Town::StaffData::kLastKind};
    if (type == NewItem::kProduct)
        return IdRange{Store::ProductData::kFirstProduct, Store::ProductData::kLastProduct};
    if (type == NewItem::kBuilding)
        return IdRange{TownDataMission::kStaffHouse, TownDataMission::kTechnology};
    return std::nullopt;
}

// The catch-all type: an advertising medium from kFirstMedium up, else a market-research form.
void checkMediumOrForm(const qm::Xml::Node& node, std::int32_t id) {
    using Town::TownDataMission;
    // Id 20 is medium 0, so the upper limit is moved up by the same 20.
    if (id >= NewItem::kFirstMedium) {
        MissionFields::int16In(node, "id", NewItem::kFirstMedium,
                               NewItem::kFirstMedium + TownDataMission::kLastMedium);
    } else if (id < 0 || id % kResearchGroup > TownDataMission::kLastResearchForm) {
        // The test for negative ids is needed because % keeps the sign: -3 % 10 is -3 and would
        // pass the upper limit.
        MissionFields::fail(node, "attribute \"id\" = \"" + std::string(node.text("id")) +
                                      "\" is neither an advertising medium nor a market-research form");
    }
}

}  // namespace

void NewItem::Readxml(const qm::Xml::Node& node) {
    type = std::string(node.text("type"));
    if (const std::optional<IdRange> ids = idsOf(type)) {
        id = MissionFields::int16In(node, "id", ids->first, ids->last);
    } else {
        // No range is known yet, so only the 16-bit limits apply until the next call.
        id = MissionFields::int16(node, "id");
        checkMediumOrForm(node, id);
    }
    // Read for every type; a missing level counts as 1.
    level = MissionFields::level(node, "level", 1);
}

}  // namespace Assets::Scripts::Common
