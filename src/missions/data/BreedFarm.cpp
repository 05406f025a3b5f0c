/*
 * Reads a breed entry and limits its ripe cells by the kind of cell it lives in.
 */
#include "missions/data/BreedFarm.h"

#include "missions/data/FieldFarm.h"
#include "missions/data/MissionFields.h"

namespace Assets::Scripts::Farm {

using Common::MissionFields;

std::int32_t BreedFarm::cellKindOf(std::int32_t breed) {
    // Breed 4 gives fields, 7 cages and 8 ponds. Ids outside 1 to 9 are not caught here; read()
    // restricts them beforehand.
    if (breed <= kLastCrop) return FieldFarm::kFields;
    return breed <= kLastCaged ? FieldFarm::kCages : FieldFarm::kPonds;
}

BreedFarm BreedFarm::read(const qm::Xml::Node& node, std::int32_t index) {
    BreedFarm breed(MissionFields::int16In(node, "id", kFirstBreed, kLastBreed));
    breed.index = index;
    breed.targetNumber = MissionFields::count(node, "targetPlant", 0);
    // This limits one breed alone, for example breed 5 to the 6 cages; FarmDataMission checks the
    // sum over breeds.
    breed.startNumber =
        MissionFields::int16In(node, "startNumber", 0, FieldFarm::cellsOf(cellKindOf(breed.idBreed)), 0);
    return breed;
}

}  // namespace Assets::Scripts::Farm
