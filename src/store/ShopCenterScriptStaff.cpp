// Hiring, training and firing through the store.

#include "engine/Log.h"
#include "missions/MissionData.h"
#include "missions/data/StaffData.h"
#include "missions/data/TargetTraining.h"
#include "missions/data/TownDataMission.h"
#include "store/CustomerScript.h"
#include "store/ShopCenterScript.h"

using Assets::Scripts::Common::MissionData;

// Counters left empty hold kind 0, so asking for kind 0 finds the first free slot rather than
// failing.
int ShopCenterScript::slotOf(std::int32_t kind) const {
    for (int slot = 0; slot < kRows; ++slot)
        if (staffDatas[slot].typeStaff == kind) return slot;
    return -1;
}

// The first empty slot wins, so a slot freed by fire is filled again before later ones. The
// constructor is used for its service time, then setData writes the stats and the kind, and the
// kind is what makes the slot count as taken. With all three slots taken nothing changes but the
// log.
void ShopCenterScript::AddStaff(std::int32_t level, std::int32_t speedValue, std::int32_t healthValue,
                                std::int32_t mentalValue, std::int32_t percentValue, std::int32_t type) {
    for (int slot = 0; slot < kRows; ++slot) {
        if (!staffDatas[slot].isEmpty()) continue;
        staffDatas[slot] = Staff(level);
        staffDatas[slot].setData(level, speedValue, healthValue, mentalValue, percentValue, type);
        changeStaffs[slot] = true;
        ++numberOfStaff;
        if (type >= 1 && type <= kKinds) listStaffsinShop[type - 1]->isHired = true;
        return;
    }
    qm::log::error("Maximum staff ! Why do you add me?");
}

void ShopCenterScript::Training(std::int32_t type, std::int32_t speedValue, std::int32_t healthValue,
                                std::int32_t mentalValue, std::int32_t percentValue) {
    const int slot = slotOf(type);
    if (slot < 0) {
        qm::log::error("store: no member of kind {} to train", type);
        return;
    }
    // The member keeps the old stats during the course. The new ones wait in the store's own
    // fields until Upgrade, so there is room for one course at a time and a second call would
    // overwrite the first.
    staffDatas[slot].Training();
    speed = speedValue;
    health = healthValue;
    mental = mentalValue;
    percent = percentValue;
    countTimeTraining = kTrainingSeconds;
    indexTraining = slot;
    changeStaffs[slot] = true;
}

void ShopCenterScript::Upgrade() {
    if (indexTraining < 0 || indexTraining >= kRows) return;
    Staff& member = staffDatas[indexTraining];
    if (member.typeStaff >= 1 && member.typeStaff <= kKinds) {
        auto& record = listStaffsinShop[member.typeStaff - 1];
        record->currentLevel += 1;
        const auto& town = MissionData::townDataMission;
        if (town && town->targetTraning && record->currentLevel == town->targetTraning->targetLevel)
            town->targetTraning->currentNumber += 1;
    }
    // The kind stays as it is, because setData ignores a type of -1.
    member.setData(member.levelStaff + 1, speed, health, mental, percent, -1);
    // Only a sale in progress carries on as one; every other state, a problem included, ends as
    // "stand".
    member.statement = member.statement == "training" ? "sell" : "stand";
    countTimeTraining = 0.0f;
    changeStaffs[indexTraining] = true;
}

void ShopCenterScript::fire(int slot) {
    if (slot < 0 || slot >= kRows || staffDatas[slot].isEmpty()) return;
    if (slot == indexTraining) {
        countTimeTraining = 0.0f;
        indexTraining = -1;
    }
    // The kind has to be read before the slot is reset below, or the hired mark could not be
    // cleared.
    const std::int32_t kind = staffDatas[slot].typeStaff;
    if (kind >= 1 && kind <= kKinds) listStaffsinShop[kind - 1]->isHired = false;
    if (auto shown = view()) shown->deleteColum(slot);
    // The waiting customers vanish without going through isCompleteService, so they neither pay
    // nor rate.
    cusDatas[slot].fill(Customer());
    staffDatas[slot] = Staff(0);
    changeStaffs[slot] = true;
    --numberOfStaff;
}
