/*
 * Compares the progress counters in MissionData's static records with their targets and joins
 * those that fall short into one line of text. Each group of targets is looked at only if the
 * mission has that record, so the text covers just what the mission asks for. Nothing is changed,
 * but the records must still be loaded when it is called.
 */
#include "Checklist.h"

#include <fmt/format.h>

#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"

namespace qm::autoplay {

using Assets::Scripts::Common::MissionData;

std::string Checklist::unmet() {
    std::string list;
    // Adds an entry only for a target above zero that is not reached, so a target left at 0 counts
    // as not asked for. The comma goes in front of every entry but the first.
    auto line = [&list](const std::string& what, int now, int target) {
        if (target > 0 && now < target)
            list += fmt::format("{}{} {}/{}", list.empty() ? "" : ", ", what, now, target);
    };
    if (const auto& common = MissionData::targetCommon) {
        line("money", CommonObjectScript::dollar, common->targetMoney);
        line("rating", common->currentLevel, common->targetCustomerRate);
    }
    if (const auto& farm = MissionData::farmDataMission) {
        for (const auto& cells : farm->fieldFarms) {
            line(fmt::format("cells {}", cells->idField), cells->currentNumber, cells->targetNumber);
            // Level 1 is not listed as a target; with a target of 3 at level 2 the entry ends in
            // "level 2/3", beside the count entry for the same cells.
            if (cells->targetLevel > 1)
                line(fmt::format("cells {} level", cells->idField), cells->currentLevel, cells->targetLevel);
        }
        for (const auto& breed : farm->breedsFarm)
            line(fmt::format("harvest breed {}", breed->idBreed), breed->currentNumber, breed->targetNumber);
        if (farm->harvestField)
            line("field harvests", farm->harvestField->currentNumber, farm->harvestField->targetNumber);
        if (farm->harvestCage)
            line("animal harvests", farm->harvestCage->currentNumber, farm->harvestCage->targetNumber);
    }
    if (const auto& factory = MissionData::factoryDataMission) {
        // The slot target is a separate record that a mission with factory data may lack.
        if (factory->positionUnlock)
            line("slots", factory->positionUnlock->currentNumber,
                 factory->positionUnlock->targetPositionUnlock);
        for (const auto& machine : factory->machinedatas) {
            line(fmt::format("own machine {}", machine->iDMachine), machine->currentNumber,
                 machine->targetNumber);
            if (machine->targetLevel > 1)
                line(fmt::format("machine {} level", machine->iDMachine), machine->currentLevel,
                     machine->targetLevel);
        }
        line("made", factory->currentNumber, factory->targetProducts);
    }
    if (const auto& shop = MissionData::shopDataMission) {
        line("sold", shop->currentNumber, shop->targetSells);
        // The shop record keeps two counters: currentNumber goes with the sales, currentLevel with
        // the gifts and not with a level.
        line("weather gifts", shop->currentLevel, shop->targetItem);
        for (const auto& product : shop->listProducts) {
            line(fmt::format("sell {}", product->idProduct), product->currentNumber, product->targetSell);
            // Here too currentLevel is a count, of units made. A product 7 with 3 of 5 sold and 5
            // of 5 made gives only "sell 7 3/5".
            line(fmt::format("make {}", product->idProduct), product->currentLevel,
                 product->targetProduction);
        }
    }
    if (const auto& town = MissionData::townDataMission) {
        line("spins", town->currentNumber, town->targetNumberLoterry);
        if (town->targetTraning)
            line(fmt::format("trained to {}", town->targetTraning->targetLevel),
                 town->targetTraning->currentNumber, town->targetTraning->targetNumber);
    }
    // Also the answer when no mission data is loaded, since every group is then skipped.
    return list.empty() ? "none" : list;
}

}  // namespace qm::autoplay
