#pragma once
// The records of the mission in play, replaced as a whole when a mission is chosen on the map or tried again.
// They are shared pointers: a simulation that still holds the old ones keeps them alive, and its counters
// then belong to no mission. A file that fails to read replaces nothing.

#include "missions/ReadXML.h"
#include "missions/data/MissionFileError.h"
#include "missions/data/MissionRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qm {
class ResourcePaths;
}

namespace Assets::Scripts::Common {

class MissionData {
  public:
    static constexpr const char* kResourcePrefix = "Mission/DataMission";

    enum class ReadResult {
        Read,        // the mission's records are in place
        NotMission,  // a number of 0 or less: nothing changed
        Failed,      // the file is missing or malformed (logged): nothing changed
    };

    static inline std::shared_ptr<TargetCommon> targetCommon;
    static inline std::shared_ptr<StarMission> starMission;
    static inline std::shared_ptr<Farm::FarmDataMission> farmDataMission;
    static inline std::shared_ptr<Factory::ReadDataMission::FactoryDataMission> factoryDataMission;
    static inline std::shared_ptr<Store::ShopDataMission> shopDataMission;
    static inline std::shared_ptr<Town::TownDataMission> townDataMission;
    static inline std::vector<NewItem> itemsInNew;
    static inline std::string tip_en;
    static inline std::string tip_vi;
    // The last mission file read.
    static inline std::shared_ptr<ReadXML> readXML;

    // "Mission/DataMission" followed by the number.
    static std::string resourceOf(std::int32_t level);

    // Reads mission `level` from the game's resources into the holder. A failure is logged with the file,
    // element, attribute and value, and leaves every record as it was; the caller refuses to go on.
    [[nodiscard]] static ReadResult READ_XML(std::int32_t level);

    // Reads mission `level` without touching the holder. Throws MissionFileError.
    static MissionRecords read(const qm::ResourcePaths& resources, std::int32_t level,
                               std::shared_ptr<ReadXML>* file = nullptr);
    // Puts `records` in place of the current ones.
    static void install(MissionRecords records, std::shared_ptr<ReadXML> file);

    // No mission: every record null, lists and tips empty (tests).
    static void reset();
};

}  // namespace Assets::Scripts::Common
