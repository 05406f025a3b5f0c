/*
 * Loads a mission in two stages, so that a bad file cannot leave a mixture of two missions. read
 * builds a complete set of records apart from the shared ones, and install then moves the set into
 * the static holder. READ_XML joins the two and turns a file error into a result code.
 */
#include "missions/MissionData.h"

#include "engine/Log.h"
#include "engine/ResourcePaths.h"
#include "engine/Runtime.h"

namespace Assets::Scripts::Common {

std::string MissionData::resourceOf(std::int32_t level) {
    // Level 12 gives "Mission/DataMission12"; the number is not padded.
    return kResourcePrefix + std::to_string(level);
}

MissionData::ReadResult MissionData::READ_XML(std::int32_t level) {
    if (level <= 0) return ReadResult::NotMission;
    try {
        std::shared_ptr<ReadXML> file;
        MissionRecords records = read(qm::Runtime::resources(), level, &file);
        // Reached only when read did not throw.
        install(std::move(records), std::move(file));
        return ReadResult::Read;
    } catch (const MissionFileError& error) {
        qm::log::error("Mission {} is not read: {}", level, error.what());
        return ReadResult::Failed;
    }
}

MissionRecords MissionData::read(const qm::ResourcePaths& resources, std::int32_t level,
                                 std::shared_ptr<ReadXML>* file) {
    try {
        auto loaded = std::make_shared<ReadXML>(resources, resourceOf(level), ReadXML::kRoot);
        MissionRecords records = MissionRecords::read(*loaded);
        // Handed over only after the records are parsed, so the caller's pointer stays untouched
        // on failure.
        if (file) *file = std::move(loaded);
        return records;
    } catch (const qm::Xml::Error& error) {
        // Both error types become MissionFileError, the one type READ_XML catches.
        throw MissionFileError(error.what());
    } catch (const qm::ResourcePaths::Error& error) {
        throw MissionFileError(error.what());
    }
}

void MissionData::install(MissionRecords records, std::shared_ptr<ReadXML> file) {
    // Every record must be assigned here, or one would survive from the previous mission.
    targetCommon = std::move(records.targetCommon);
    starMission = std::move(records.starMission);
    farmDataMission = std::move(records.farmDataMission);
    factoryDataMission = std::move(records.factoryDataMission);
    shopDataMission = std::move(records.shopDataMission);
    townDataMission = std::move(records.townDataMission);
    itemsInNew = std::move(records.itemsInNew);
    tip_en = std::move(records.tip_en);
    tip_vi = std::move(records.tip_vi);
    readXML = std::move(file);
}

void MissionData::reset() {
    install(MissionRecords{}, nullptr);
}

}  // namespace Assets::Scripts::Common
