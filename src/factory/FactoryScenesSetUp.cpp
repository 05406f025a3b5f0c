// The set-up of the factory for a mission, run on the set-up object's first frame, and the placing of
// machines.

#include <algorithm>
#include <string>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/ShopDataMission.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;

namespace {

// A machine's object name, so that a path or a tap names one machine: the first of a kind standing keeps
// its template's name ("Machine4"), another of that kind at the same time is "Machine4-2", then "Machine4-3".
// A machine keeps its name until it goes; the lowest free name is given to the next one placed.
std::string freeMachineName(const qm::Object& placed) {
    // The search takes this name as the bare kind, so it must run before the object is renamed.
    // With Machine4 and Machine4-3 standing, the next of that kind becomes Machine4-2.
    const std::string& kind = placed.name();
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? kind : kind + "-" + std::to_string(n);
        const auto& named = qm::Lifecycle::allNamed(name);
        const bool taken = std::any_of(named.begin(), named.end(), [&](const qm::Handle<qm::Object>& other) {
            // The new object already bears the plain name, and a machine being destroyed may still
            // be listed, so neither counts as a holder of the name. Objects without a
            // MachineController do not count either.
            const qm::Object* machine = other.get();
            return machine && machine != &placed && !machine->destroying() &&
                   machine->get<MachineController>();
        });
        if (!taken) return name;
    }
}

}  // namespace

void FactoryScenesController::start() {
    setUp();
}

// Each step feeds later ones: the position table brings the tutorial missions that SetIsHelp
// checks, the product table gives the unlock levels of the mission's products, the machine table
// tells which type makes them, and levels and prices must be there before machines are placed. A
// failure stops at that step and keeps what the earlier ones did.
bool FactoryScenesController::setUp() {
    isHelp = false;
    isCreat = true;
    try {
        SetLaguage();
        ReadMachinePosition();
        SetIsHelp();
        IDCreatMachine.clear();
        SetLevelForMachine();
        ReadMachineInformation();
        // Cleared even when no tutorial runs, so no lines of an earlier mission remain.
        ListTextIntroduce.clear();
        if (isHelp) ReadIntroduceText();
        ReadProductInfor();
        SetListProductOfMission();
        SetProductForMachine();
        SetDataListGivenMachine();
        SetGivenMachine();
    } catch (const std::exception& error) {
        qm::log::error("The factory could not be set up: {}", error.what());
        return false;
    }
    return true;
}

void FactoryScenesController::SetIsHelp() {
    const auto& listed = ListLevelIntroduce;
    isHelp = CommonObjectScript::isGuide &&
             std::find(listed.begin(), listed.end(), VariableSystem::mission) != listed.end();
    // Also drops the guide flag in a mission without a factory tutorial, so after this call
    // isGuide and isHelp agree.
    if (!isHelp) CommonObjectScript::isGuide = false;
}

void FactoryScenesController::SetLevelForMachine() {
    ListQueue.clear();
    ListQueue.reserve(kQueueRoom);
    if (!MissionData::factoryDataMission) return;
    // One level per record in the order of machinedatas, because CreatGivenMachine finds a level
    // by the record's position.
    for (const auto& machine : MissionData::factoryDataMission->machinedatas)
        ListQueue.push_back(machine->currentLevel);
}

void FactoryScenesController::SetListProductOfMission() {
    ListProductOfMission.clear();
    if (!MissionData::shopDataMission) return;
    for (const auto& record : MissionData::shopDataMission->listProducts) {
        const auto info = product(record->idProduct);
        if (!info)
            throw std::runtime_error(fmt::format("{}: the mission's product {} is not in the table",
                                                 kProductTable, record->idProduct));
        ListProductOfMission.emplace_back(record->idProduct, record->index, info->levelMachineUnlock);
    }
    // Stable, so products that CompareTo ranks equal keep the mission's order.
    std::stable_sort(
        ListProductOfMission.begin(), ListProductOfMission.end(),
        [](const ProductForMachine& a, const ProductForMachine& b) { return a.CompareTo(b) < 0; });
}

void FactoryScenesController::SetProductForMachine() {
    ListProductAllowedOfMachine.clear();
    for (int type = 0; type < kMachineTypes; ++type) {
        const std::vector<int>& makes =
            listMachineInfomation.at(static_cast<size_t>(type)).listProductOfMachine;
        std::vector<ProductForMachine> list;
        // Runs from the back so that erasing entry i does not shift the entries still to visit.
        // Each type's list therefore comes out in reverse of the sorted order.
        for (int i = static_cast<int>(ListProductOfMission.size()) - 1; i >= 0; --i) {
            const ProductForMachine& candidate = ListProductOfMission[static_cast<size_t>(i)];
            if (std::find(makes.begin(), makes.end(), candidate.iDType) == makes.end()) continue;
            list.push_back(candidate);
            // Taken out, so an entry goes to the first type that makes it and to no later one;
            // what is left after the last type is made by none.
            ListProductOfMission.erase(ListProductOfMission.begin() + i);
        }
        ListProductAllowedOfMachine.push_back(std::move(list));
    }
}

void FactoryScenesController::SetDataListGivenMachine() {
    listGiveMachine.clear();
    if (!MissionData::factoryDataMission) return;
    const auto& machines = MissionData::factoryDataMission->machinedatas;
    // One entry per machine, not per record: start numbers 2 and 1 give the record positions 0, 0,
    // 1.
    for (size_t k = 0; k < machines.size(); ++k)
        for (int n = 0; n < machines[k]->startNumber; ++n)
            listGiveMachine.emplace_back(machines[k]->iDMachine, static_cast<int>(k));
}

void FactoryScenesController::SetGivenMachine() {
    // Slots are filled from the highest down: three given machines take 6, 5 and 4, and a seventh
    // would find slot 0 and end the placing.
    int slot = kSlots;
    const bool broken = VariableSystem::mission == kBrokenStartMission;
    for (const MachineGiven& given : listGiveMachine) {
        if (slot < 1) {
            qm::log::error("The mission gives more than six machines; the rest are not placed");
            return;
        }
        CreatGivenMachine(given.iDType, given.indextInList, slot--, broken);
    }
}

void FactoryScenesController::SetListMachineHaved() {
    ListMachineHaved.clear();
    if (!MissionData::factoryDataMission) return;
    // Types that already start at their highest level are left out; a type given twice is listed
    // twice.
    for (const auto& machine : MissionData::factoryDataMission->machinedatas)
        if (machine->startLevel < machine->maxLevel)
            for (int n = 0; n < machine->startNumber; ++n) ListMachineHaved.push_back(machine->iDMachine);
}

qm::Handle<MachineController> FactoryScenesController::CreatGivenMachine(int iDMachine, int indextInList,
                                                                         int slot, bool isFail) {
    int cost = machineType(iDMachine).machineCost;
    // Works on a price the booster may already have cut: 1000 becomes 900 in the table and 675
    // here.
    if (MissionPowerUp::PriceDrop) cost = priceAfterDrop(cost);
    const int level = ListQueue.at(static_cast<size_t>(indextInList));
    return placeMachine(iDMachine, indextInList, slot, level, cost, isFail);
}

qm::Handle<MachineController> FactoryScenesController::placeMachine(int typeId, int indextInList, int slot,
                                                                    int level, int cost, bool isFail) {
    // Checked before anything is made, so a refused type or slot leaves no object behind and no
    // slot marked as occupied.
    if (typeId < 1 || typeId > static_cast<int>(LPositionMachine.size()) || slot < 1 ||
        slot > static_cast<int>(LPositionMachine[static_cast<size_t>(typeId - 1)].size())) {
        qm::log::error("{}: no position for machine type {} on slot {}", kPositionTable, typeId, slot);
        return {};
    }
    const glm::vec2 at =
        LPositionMachine[static_cast<size_t>(typeId - 1)][static_cast<size_t>(slot - 1)].Position();
    const MachineInfomation& type = machineType(typeId);
    auto object = qm::Templates::instantiate(kMachineTemplate + std::to_string(typeId));
    object->setName(freeMachineName(*object));
    object->setPosition({at.x, at.y, kMachineDepth});
    auto machine = object->get<MachineController>();
    if (!machine) {
        object->destroy();
        qm::log::error("{}{} carries no machine", kMachineTemplate, typeId);
        return {};
    }
    // The machine keeps its type counted from 0, while typeId and the slot count from 1.
    machine->idMachineType = typeId - 1;
    machine->IDProductQueue.clear();
    machine->listIndext.clear();
    // Slots 1 to 6 give the values 4 to 9.
    machine->sortingLayerID = slot + 3;
    machine->idMachinePosition = slot;
    machine->costMachine = cost;
    machine->levelMachine = level;
    machine->isFail = isFail;
    machine->indextMachine = indextInList;
    machine->nameMachine = VariableSystem::isVietnamese() ? type.machineNameVie : type.machineNameEng;
    // Recorded last, so a slot is listed as occupied only once its machine has been made and
    // filled in.
    IDCreatMachine.push_back(slot);
    return machine;
}
