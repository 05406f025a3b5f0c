/*
 * Builds one staff record from its XML entry, with the current level set to the start level and
 * the position supplied by the caller.
 */
#include "missions/data/StaffData.h"

#include "missions/data/MissionFields.h"

#include <algorithm>

namespace Assets::Scripts::Town {

using Common::MissionFields;

StaffData StaffData::read(const qm::Xml::Node& node, std::int32_t index) {
    StaffData staff(MissionFields::int16In(node, "id", kFirstKind, kLastKind));
    // Read as true or false here, although machines and products use the same attribute name for a
    // count.
    staff.isHired = node.asBool("startNumber", false);
    staff.startLevel = MissionFields::level(node, "startLevel", 1);
    staff.currentLevel = staff.startLevel;
    staff.targetLevel = MissionFields::level(node, "targetLevel", 1);
    staff.maxLevel = std::max(MissionFields::level(node, "maxLevel", 1), staff.targetLevel);
    staff.index = index;
    return staff;
}

}  // namespace Assets::Scripts::Town
