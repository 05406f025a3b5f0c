#pragma once
// Every record of one mission, read from its file as a whole. The holder takes them over only when the whole
// file has been read, so a file that fails leaves the mission in play as it was.

#include "engine/Xml.h"
#include "missions/ReadXML.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/NewItem.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StarMission.h"
#include "missions/data/TargetCommon.h"
#include "missions/data/TownDataMission.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::Common {

class MissionRecords {
  public:
    std::shared_ptr<TargetCommon> targetCommon;
    std::shared_ptr<StarMission> starMission;
    std::shared_ptr<Farm::FarmDataMission> farmDataMission;
    std::shared_ptr<Factory::ReadDataMission::FactoryDataMission> factoryDataMission;
    std::shared_ptr<Store::ShopDataMission> shopDataMission;
    std::shared_ptr<Town::TownDataMission> townDataMission;
    std::vector<NewItem> itemsInNew;
    std::string tip_en;
    std::string tip_vi;

    // Reads a loaded mission file, root <Missions>: <Target>, <Farm>, <Factory>, <Shop> and <City> are
    // required, <Tip>, <Star> and <NewItem> optional, each found by name. Throws qm::Xml::Error naming file,
    // element, attribute and value.
    static MissionRecords read(const ReadXML& file);

  private:
    void readTip(const ReadXML& file);
    void readNewItems(const ReadXML& file);
};

}  // namespace Assets::Scripts::Common
