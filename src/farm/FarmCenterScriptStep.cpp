// The farm's life from frame to frame: growth, sickness, healing, ripening, harvests and warnings.

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "farm/FarmCenterScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/StorageController.h"
#include "frame/WarningTextView.h"
#include "missions/DialogShop.h"
#include "missions/data/BreedFarm.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"
#include "shell/VariableSystem.h"

namespace {

// The names are compared with the current scene's, so they must match the scene names exactly.
constexpr const char* kFarmScene = "Farm";
constexpr const char* kMapScene = "Mission";
constexpr const char* kOutOfRangeLog = "Vượt quá mảng, giờ tính sao ??? cứ tạm lấy thằng max";

// Farm warnings read Vietnamese when no language is set yet.
bool farmSpeaksVietnamese() {
    return VariableSystem::language.empty() || VariableSystem::language == VariableSystem::kVietnamese;
}

}  // namespace

bool FarmCenterScript::farmShown() {
    return qm::Scenes::current() == kFarmScene;
}

// Runs in a fixed order: levels first, so a change of yield reaches a cell before it can ripen and
// be harvested in the same frame, then the open cells one by one. Nothing grows, heals or falls
// sick once the game has ended or while the guide runs.
void FarmCenterScript::update() {
    if (duplicate_) return;
    if (qm::Scenes::current() == kMapScene) {
        // The mission is over.
        object().destroy();
        return;
    }
    if (CommonObjectScript::isEndGame || CommonObjectScript::isGuide) return;
    syncLevels();
    // Cleared before the loop, because a single ripe or sick cell is enough to raise it again and
    // no cell ever lowers it.
    isNeedWarning = false;
    const float seconds = qm::Time::delta();
    for (int cell = 0; cell < kCells; ++cell)
        if (isOpenCells[cell]) stepCell(cell, seconds);
}

void FarmCenterScript::syncLevels() {
    if (!mission_) return;
    for (const auto& record : mission_->fieldFarms) {
        // Field ids start at 1 and the copies at 0, so id 1 lands in fieldFarms[0]; an id outside
        // 1 to kGroups would index past the array.
        if (!record || record->idField < 1 || record->idField > kGroups) continue;
        Assets::Scripts::Farm::FieldFarm& copy = *fieldFarms[record->idField - 1];
        copy.currentNumber = record->currentNumber;
        // The copy's level remembers what was last seen, so the yield step below is granted once
        // for a change and not on each frame.
        if (record->currentLevel == copy.currentLevel) continue;
        copy.currentLevel = record->currentLevel;
        idNeedUpdate = 0;
        // What already grows gains a fixed step, whatever the size of the change.
        for (int cell = 0; cell < kCells; ++cell)
            if (groupOfCell(cell) == record->idField && isOpenCells[cell] && !listDatas[cell].isEmpty())
                listDatas[cell].Yield += kLevelYieldStep;
    }
}

// The order of the checks matters: healing comes first and uses its own timer, then empty cells
// drop out, then ripe or sick ones. Whatever passes all three is growing.
void FarmCenterScript::stepCell(int cell, float seconds) {
    Breed& breed = listDatas[cell];
    if (breed.status == Breed::kSickFix) {
        breed.timeHealing -= seconds;
        // The timer is refilled here, so the next healing of this cell starts from the full time.
        if (breed.timeHealing < 0.0f) {
            breed.timeHealing = Breed::kHealingSeconds;
            breed.status = Breed::kNormal;
            idNeedUpdate = cell;
        }
        return;
    }
    if (breed.isEmpty()) return;
    // Returning before the growth line freezes timeGrowUp: a sick crop keeps its progress and goes
    // on from there once healed.
    if (breed.isRipe() || breed.status == Breed::kSick) {
        isNeedWarning = true;
        return;
    }
    breed.timeGrowUp += seconds;
    // Growth moves in frame-sized steps and would rarely equal a roll point, so half a frame on
    // either side counts as a hit. With a frame of 0.02 s and a roll point at 20 s, times from
    // 19.99 to 20.01 match, which is normally one frame.
    const float near = seconds / 2;
    // A sickness roll takes the whole frame. A stage change due at the same moment is not lost,
    // since the tests below use >= and still hold on the next growing frame.
    if (std::fabs(kFirstRoll * breed.maxtimeGrowUp - breed.timeGrowUp) <= near ||
        std::fabs(kLastRoll * breed.maxtimeGrowUp - breed.timeGrowUp) <= near) {
        randSick(cell);
    } else if (breed.timeGrowUp >= breed.maxtimeGrowUp) {
        breed.stage = Breed::kRipe;
        ripened(cell);
    } else if (breed.timeGrowUp / breed.maxtimeGrowUp >= kHalf && breed.stage == Breed::kYoung) {
        breed.stage = Breed::kHalfGrown;
        randSick(cell);
        idNeedUpdate = cell;
    }
}

// Falling sick is a matter of luck: the draw is reduced to 0 to 99, and a value up to and
// including kSickAt strikes.
void FarmCenterScript::randSick(int cell) {
    if (!isCansick || !isCell(cell)) return;
    randValue = qm::Random::range(0, kSickDraw) % 100;
    if (randValue > kSickAt) return;
    listDatas[cell].status = Breed::kSick;
    flagFarmButton();
    postDiseaseWarning();
    idNeedUpdate = cell;
}

// Without the automatic harvest the crop waits for the player and a warning goes out. With it, the
// crop is gathered by the screen if that is open, or right here if not.
void FarmCenterScript::ripened(int cell) {
    const bool automatic = DialogShop::isBought(Breed::kAutomatic);
    if (!automatic) {
        idNeedUpdate = cell;
        flagFarmButton();
        postHarvestWarning();
    } else if (farmShown()) {
        // The farm screen harvests it with its effects when it redraws.
        idNeedUpdate = cell;
    } else {
        harvest(cell, false);
    }
}

void FarmCenterScript::harvest(int cell, bool byTap) {
    if (!isCell(cell) || listDatas[cell].isEmpty()) return;
    // This is a reference into the cell, not a copy, so the cell may be emptied only after the
    // last use of the breed.
    const Breed& breed = listDatas[cell];
    const std::int32_t id = breed.idBreed;
    if (id >= 1 && id <= kBreeds) {
        CommonObjectScript::arrayMaterials[id - 1] += breed.Yield;
        if (byTap) StorageController::checknewMaterial(id - 1);
        if (mission_ && !mission_->breedsFarm.empty()) {
            // The breed's index is forced into the mission's list: a negative one becomes 0 and
            // one past the end becomes the last entry.
            auto position = static_cast<size_t>(std::max(0, breedFarms[id - 1]->index));
            if (position >= mission_->breedsFarm.size()) {
                if (byTap) qm::log::info("{}", kOutOfRangeLog);
                position = mission_->breedsFarm.size() - 1;
            }
            mission_->breedsFarm[position]->currentNumber += 1;
        }
        if (mission_)
            (id <= Assets::Scripts::Farm::BreedFarm::kLastCrop ? mission_->harvestField
                                                               : mission_->harvestCage)
                ->currentNumber += 1;
    }
    // The cell is emptied even when the id is out of range and nothing was credited.
    listDatas[cell] = Breed();
}

void FarmCenterScript::GrowUp(int cell) {
    startRoutine(speedUp(cell));
}

qm::Routine FarmCenterScript::speedUp(int cell) {
    co_await qm::wait::seconds(kSpeedUpSeconds);
    // The cell may have been harvested or dug up during the wait, so it is looked at again before
    // anything is changed.
    if (!isCell(cell) || listDatas[cell].isEmpty()) co_return;
    if (common) common->AddDiamond(0);
    Breed& breed = listDatas[cell];
    breed.timeGrowUp = breed.maxtimeGrowUp;
    breed.stage = Breed::kRipe;
    // Speeding up also ends a sickness or a healing in progress, or stepCell would go on treating
    // the cell as healing.
    breed.status = Breed::kNormal;
    ripened(cell);
}

void FarmCenterScript::flagFarmButton() {
    if (!farmShown() && common) common->WarningVisible(CommonObjectScript::Button::Farm);
}

void FarmCenterScript::postHarvestWarning() {
    WarningTextView::post(farmSpeaksVietnamese() ? "Thu hoạch ở nông trại !" : "Harvest farm !",
                          kHarvestWarning);
}

void FarmCenterScript::postDiseaseWarning() {
    WarningTextView::post(farmSpeaksVietnamese() ? "Dịch bệnh ở nông trại !" : "Disease in farm !",
                          kDiseaseWarning);
}
