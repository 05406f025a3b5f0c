/*
 * Sets up the farm of a mission and keeps it across scene loads. Waking creates empty cells and
 * placeholder records, or gives way if a farm already runs. Starting loads the breed table, copies
 * the mission's group records, plants the starting breeds and opens the cells. That order matters:
 * planting reads the group levels and opening reads the start numbers, both of which come from the
 * copied records. Table errors are logged and leave the cell concerned without its new breed.
 */
#include "farm/FarmCenterScript.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "missions/ReadXML.h"
#include "missions/data/BreedFarm.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"
#include "missions/data/TargetCommon.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::ReadXML;
using Assets::Scripts::Common::TargetCommon;
using Assets::Scripts::Farm::BreedFarm;
using Assets::Scripts::Farm::FieldFarm;

qm::Handle<FarmCenterScript> FarmCenterScript::find() {
    auto holder = qm::Object::findWithTag(kTag);
    return holder ? holder->get<FarmCenterScript>() : qm::Handle<FarmCenterScript>();
}

int FarmCenterScript::groupOfCell(int cell) {
    // Cells 0 to 11 are fields, 12 to 17 cages and 18 upwards ponds.
    return cell < kFirstCage ? FieldFarm::kFields : cell < kFirstPond ? FieldFarm::kCages : FieldFarm::kPonds;
}

std::int32_t FarmCenterScript::levelOfCell(int cell) const {
    // Groups count from 1 and the array from 0. The records exist once awake has run on the farm
    // that stays.
    return fieldFarms[groupOfCell(cell) - 1]->currentLevel;
}

void FarmCenterScript::awake() {
    auto all = qm::Object::findAllWithTag(kTag);
    // The first object found under the tag is the one that stays; any other object that wakes is
    // the copy.
    if (!all.empty() && !(all.front() == objectHandle())) {
        // The farm of this mission is already running; a copy that came with a later scene gives way.
        duplicate_ = true;
        // The mark is set before this call because start and onDestroy test it. Without it, the
        // copy's end would clear the static warning flag that belongs to the running farm.
        object().destroy();
        return;
    }
    idNeedUpdate = -1;
    // Placeholders for every group and breed, so that lookups by id never meet a null pointer,
    // even when there is no mission.
    for (int id = 1; id <= kGroups; ++id) fieldFarms[id - 1] = std::make_shared<FieldFarm>(id);
    for (int id = 1; id <= kBreeds; ++id) breedFarms[id - 1] = std::make_shared<BreedFarm>(id);
    listDatas.fill(Breed());
    isOpenCells.fill(false);
    isNeedWarning = false;
    object().keepAcrossLoads();
}

void FarmCenterScript::onDestroy() {
    if (duplicate_) return;
    isNeedWarning = false;
}

std::optional<qm::Xml::Node> FarmCenterScript::breedNode(std::int32_t id) const {
    // The table is null when loading it failed in start; each lookup then logs the missing breed
    // under the table's path and returns nothing.
    if (elementPlantDataXML) {
        try {
            if (auto node = elementPlantDataXML->getDataByValue("id", std::to_string(id))) return node;
        } catch (const qm::Xml::Error& error) {
            qm::log::error("{}", error.what());
            return std::nullopt;
        }
    }
    qm::log::error("{}: no breed {}", elementPlantDataXML ? elementPlantDataXML->file() : kTable, id);
    return std::nullopt;
}

std::optional<Breed> FarmCenterScript::makeBreed(int cell, std::int32_t id) const {
    auto node = breedNode(id);
    if (!node) return std::nullopt;
    try {
        Breed made(id);
        // The level comes from the cell's group, so the same breed can yield differently once that
        // group's level has risen.
        made.setData(levelOfCell(cell), *node);
        return made;
    } catch (const qm::Xml::Error& error) {
        qm::log::error("{}", error.what());
        return std::nullopt;
    }
}

void FarmCenterScript::start() {
    if (duplicate_) return;
    try {
        elementPlantDataXML = std::make_shared<ReadXML>(kTable, ReadXML::kRoot);
    } catch (const std::exception& error) {
        // A table that cannot be read does not stop the start: cells still open, but no breed can
        // be made.
        qm::log::error("{}: {}", kTable, error.what());
    }
    // Needed before the breeds are placed, which may flag the farm button through this handle.
    if (auto hud = qm::Object::findWithTag(CommonObjectScript::kTag)) common = hud->get<CommonObjectScript>();
    mission_ = MissionData::farmDataMission;
    isCansick = mission_ && mission_->isCanSick;
    copyFieldRecords();
    placeBreeds();
    openCells();
    // Overrides the mission's setting: with this booster owned, sickness stays off even where the
    // mission allows it.
    if (DialogShop::isBought(Breed::kDrX)) isCansick = false;
}

void FarmCenterScript::copyFieldRecords() {
    if (!mission_) return;
    for (const auto& record : mission_->fieldFarms) {
        // Empty records and group ids outside 1 to 3 are passed over, leaving the placeholder of
        // that group as it was.
        if (!record || record->idField < 1 || record->idField > kGroups) continue;
        // Values are copied instead of sharing the pointer, so later changes to the live groups do
        // not reach the mission's own records.
        FieldFarm& copy = *fieldFarms[record->idField - 1];
        copy.startNumber = record->startNumber;
        copy.targetNumber = record->targetNumber;
        copy.startLevel = record->startLevel;
        copy.targetLevel = record->targetLevel;
        copy.maxLevel = record->maxLevel;
        copy.currentNumber = record->currentNumber;
        copy.currentLevel = record->currentLevel;
    }
}

void FarmCenterScript::prePlant(int cell, std::int32_t id, bool sick, bool harvest) {
    if (!isCell(cell)) return;
    auto node = breedNode(id);
    if (!node) return;
    try {
        // The new breed is built completely before it is assigned, so a throwing constructor
        // leaves the cell's present breed in place.
        listDatas[cell] = Breed(id, levelOfCell(cell), *node, sick, harvest);
    } catch (const qm::Xml::Error& error) {
        qm::log::error("{}", error.what());
    }
}

void FarmCenterScript::placeBreeds() {
    countElementField = countElementCage1 = countElementCage2 = 0;
    tempField = tempCage1 = tempCage2 = 0;
    idBreedsSorted.clear();
    if (!mission_) return;
    const int mission = VariableSystem::mission;
    if ((mission == kHalfGrownMission || mission == kSickStartMission) && !mission_->breedsFarm.empty()) {
        // The tutorial of these missions starts on a breed that is half grown, or sick.
        listDatas[tempField] = Breed();
        const bool sick = mission == kSickStartMission;
        auto node = breedNode(mission_->breedsFarm.front()->idBreed);
        if (node) {
            try {
                listDatas[tempField] = Breed(mission_->breedsFarm.front()->idBreed,
                                             fieldFarms[0]->currentLevel, *node, sick, false);
            } catch (const qm::Xml::Error& error) {
                qm::log::error("{}", error.what());
            }
        }
        // Moves the ordinary crops along by one even if the table lacked the breed, so cell 0
        // stays reserved for the tutorial.
        tempField = 1;
    }
    bool placed = false;
    for (const auto& record : mission_->breedsFarm) {
        const std::int32_t id = record->idBreed;
        if (id < 1 || id > kBreeds) continue;
        idBreedsSorted.push_back(id);
        const int group = Breed::groupOf(id);
        // Each group has its own running offset. Two crops with start numbers 3 and 2 take cells 0
        // to 2 and 3 to 4, or 1 to 3 and 4 to 5 after the tutorial breed, while the first caged
        // breed begins at cell 12.
        int* running = group == 1 ? &tempField : group == 2 ? &tempCage1 : &tempCage2;
        const int first = group == 1 ? 0 : group == 2 ? kFirstCage : kFirstPond;
        (group == 1 ? countElementField : group == 2 ? countElementCage1 : countElementCage2) += 1;
        // These starting breeds are healthy and ripe, which is why a harvest warning follows
        // below. The tutorial's half-grown breed does not count towards it.
        for (int k = 0; k < record->startNumber; ++k) prePlant(first + *running + k, id, false, true);
        if (record->startNumber != 0) placed = true;
        *running += record->startNumber;
        // Unlike the group records, this one is shared with the mission, so a change made through
        // either pointer is seen by both.
        breedFarms[id - 1] = record;
    }
    std::sort(idBreedsSorted.begin(), idBreedsSorted.end());
    if (placed) {
        const bool startsOnFarm =
            MissionData::targetCommon && MissionData::targetCommon->startScene == TargetCommon::kFarmScene;
        // The button needs flagging only when the mission opens in another scene; the harvest
        // warning is posted either way.
        if (!startsOnFarm && common) common->WarningVisible(CommonObjectScript::Button::Farm);
        postHarvestWarning();
    }
}

void FarmCenterScript::openCells() {
    for (int cell = 0; cell < kCells; ++cell) {
        const int group = groupOfCell(cell);
        const int first = group == 1 ? 0 : group == 2 ? kFirstCage : kFirstPond;
        // Opens each group from its first cell: with a start number of 2 for the cages, cells 12
        // and 13 open, and 14 stays shut because 14 - 12 is not below 2.
        isOpenCells[cell] = cell - first < fieldFarms[group - 1]->startNumber;
    }
}
