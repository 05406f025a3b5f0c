#pragma once
// The farm's part of a mission: whether crops and animals may fall sick, the cell kinds with their cell and
// level targets, the breeds with their harvest targets and start crops, and the harvest targets of crops and
// of animals.

#include "engine/Xml.h"
#include "missions/data/BreedFarm.h"
#include "missions/data/FieldFarm.h"
#include "missions/data/HarverstFarm.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::Farm {

class FarmDataMission {
  public:
    bool isCanSick = false;
    // File order. The scenes keep these records and raise their counters in place.
    std::vector<std::shared_ptr<FieldFarm>> fieldFarms;
    std::vector<std::shared_ptr<BreedFarm>> breedsFarm;
    std::shared_ptr<HarverstFarm> harvestField = std::make_shared<HarverstFarm>(HarverstFarm::kCrops);
    std::shared_ptr<HarverstFarm> harvestCage = std::make_shared<HarverstFarm>(HarverstFarm::kAnimals);

    // The open cells of a kind at mission start, as the farm sets them up (a kind listed twice: the last).
    std::int32_t startCells(std::int32_t kind) const;

    // Fills the record from the file's <Farm> element: <Harvest>, <Field> and any other name a breed.
    void getDataFromXML(const qm::Xml::Node& node);

  private:
    void readHarvest(const qm::Xml::Node& node);
    // Crops and animals ripe at start stand on open cells of their kind.
    void checkStartBreeds(const qm::Xml::Node& node) const;
};

}  // namespace Assets::Scripts::Farm
