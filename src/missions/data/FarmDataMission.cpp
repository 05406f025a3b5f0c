/*
 * Sorts the children of the farm element by name into harvest targets, cell kinds and breeds, in
 * whatever order the file lists them. The check of the ripe breeds comes last because it needs
 * both complete lists.
 */
#include "missions/data/FarmDataMission.h"

#include "missions/data/MissionFields.h"

#include <string>

namespace Assets::Scripts::Farm {

using Common::MissionFields;

std::int32_t FarmDataMission::startCells(std::int32_t kind) const {
    std::int32_t cells = 0;
    // The loop runs on after a match, which lets a later entry override an earlier one. A kind
    // that is not listed has 0 open cells, so one ripe breed of it is enough to fail the check.
    for (const auto& field : fieldFarms) {
        if (field->idField == kind) cells = field->startNumber;
    }
    return cells;
}

void FarmDataMission::getDataFromXML(const qm::Xml::Node& node) {
    isCanSick = node.asBool("fail", false);
    fieldFarms.clear();
    breedsFarm.clear();
    // Created anew, so a group without a <Harvest> entry has target 0 even when the record is
    // filled a second time.
    harvestField = std::make_shared<HarverstFarm>(HarverstFarm::kCrops);
    harvestCage = std::make_shared<HarverstFarm>(HarverstFarm::kAnimals);
    MissionFields::elementsOnly(node);
    for (const qm::Xml::Node& child : node.children()) {
        if (child.name() == "Harvest") {
            readHarvest(child);
        } else if (child.name() == "Field") {
            // The size before the insertion is the new position, counted separately for each list:
            // a <Field>, a breed and another <Field> get 0, 0 and 1.
            const auto index = static_cast<std::int32_t>(fieldFarms.size());
            fieldFarms.push_back(std::make_shared<FieldFarm>(FieldFarm::read(child, index)));
        } else {
            const auto index = static_cast<std::int32_t>(breedsFarm.size());
            breedsFarm.push_back(std::make_shared<BreedFarm>(BreedFarm::read(child, index)));
        }
    }
    checkStartBreeds(node);
}

void FarmDataMission::readHarvest(const qm::Xml::Node& node) {
    // Id 1 is the crops; every other id counts the animals.
    HarverstFarm& harvest =
        MissionFields::int16(node, "id") == HarverstFarm::kCrops ? *harvestField : *harvestCage;
    // A later entry for the same group replaces the target: ids 2 and 3 both write to the animals,
    // and the last one stays.
    harvest.targetNumber = MissionFields::int16In(node, "targethaverst", 0, MissionFields::kInt16Max);
}

void FarmDataMission::checkStartBreeds(const qm::Xml::Node& node) const {
    for (std::int32_t kind = FieldFarm::kFields; kind <= FieldFarm::kPonds; ++kind) {
        std::int32_t planted = 0;
        for (const auto& breed : breedsFarm) {
            // Breeds of one kind share its cells, so their numbers are added up. Two ripe cells of
            // breed 5 and three of breed 6 make 5, which fails with 4 cages open although each
            // breed would fit alone.
            if (BreedFarm::cellKindOf(breed->idBreed) == kind) planted += breed->startNumber;
        }
        if (planted > startCells(kind)) {
            MissionFields::fail(
                node, std::to_string(planted) + " ripe breeds at start need open cells of kind " +
                          std::to_string(kind) + ", which has " + std::to_string(startCells(kind)) + " open");
        }
    }
}

}  // namespace Assets::Scripts::Farm
