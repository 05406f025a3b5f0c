/*
 * Runs a machine's production and breakdowns on timers fed with frame time. Each update advances
 * the head of the queue and may complete it, rolls for a breakdown, then sets animation,
 * visibility and tutorial pointers from the state just reached. IDProductQueue and listIndext run
 * in parallel, so both must be pushed and popped together. timeCount belongs to the head product
 * alone.
 */
#include "factory/MachineController.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "frame/StorageController.h"
#include "frame/WarningTextView.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "missions/data/FactoryDataMission.h"
#include "shell/AudioControl.h"

using Assets::Scripts::Common::MissionData;

void MachineController::enqueue(std::shared_ptr<ProductInfomation> product, int index) {
    IDProductQueue.push_back(std::move(product));
    listIndext.push_back(index);
}

void MachineController::awake() {
    object().keepAcrossLoads();
    object().setTag(kTag);
}

qm::Handle<AudioControl> MachineController::audio() const {
    auto found = qm::Object::find(AudioControl::tag);
    return found ? found->get<AudioControl>() : qm::Handle<AudioControl>();
}

void MachineController::start() {
    timeRandomSound = kSoundSeconds;
    if (auto sound = audio()) sound->PlaySound(kRunSound);
    listIDMaterialOfMachine.clear();
    timeCheck = kRollSeconds;
    timeCheckWarning = kWarningSeconds;
    timeCheckWarningLack = kWarningSeconds;
    SetIDLayer();
    const auto& thresholds = FactoryScenesController::machineType(idMachineType + 1).listRationFail;
    if (thresholds.empty()) {
        // Rolls start at 0, so a threshold of -1 is never reached and the machine does not break.
        rationFail = -1;
        qm::log::error("{}: machine type {} has no breakdown thresholds",
                       FactoryScenesController::kMachineTable, idMachineType + 1);
    } else {
        // Level 1 takes the first threshold, and a level past the end of the list takes the last
        // one.
        rationFail = thresholds[static_cast<size_t>(std::clamp(levelMachine, 1, int(thresholds.size())) - 1)];
    }
    timeCount = timeProduct;
    ReadMaterialForMachine();
    // A machine that is already broken when it starts has not gone through breakDown here, so its
    // icon is made now.
    if (isFail) CreatIconFail();
}

void MachineController::update() {
    posMouseUpdate = qm::Input::pointer();
    // After the judgement nothing is made and nothing breaks.
    if (!CommonObjectScript::isEndGame) {
        CreatProduct();
        RandomFail();
    }
    SetStatusMachine();
    SetStatusImageMachine();
    ControlViewHelp();
    CheckStatusLackOfMaterial();
    // awake keeps the object across loads, so it has to remove itself once the Mission scene is
    // in.
    if (qm::Scenes::current() == kMission && !qm::Scenes::loading()) object().destroy();
}

void MachineController::CreatProduct() {
    // An idle machine adds no time, so a product queued later does not start with the idle seconds
    // already counted.
    if (IDProductQueue.empty()) return;
    // The first tutorial's product waits for its finish-now, however long the player takes to get there.
    const bool waitsForFinishNow = FactoryTutorial::runs(1) && FactoryTutorial::step() <= kLastPopupStep;
    if (!isFail && !waitsForFinishNow) timeCount += qm::Time::delta();
    timeProduct = IDProductQueue.front()->productionTime;
    timeLeft = timeProduct - timeCount;
    // During the tutorial the label shows the whole time, and nothing at the step that finishes it at once.
    if (FactoryScenesController::isHelp)
        timeLeft = FactoryTutorial::step() == kFinishNowStep ? 0.0f : timeProduct;
    if (timeCount >= timeProduct) complete();
}

void MachineController::complete() {
    // Read before the pop below, which may release the product.
    const int id = IDProductQueue.front()->IDProduct;
    if (qm::Scenes::current() == kFactory) {
        if (auto sound = audio()) sound->PlaySound(kDoneSound);
        conveyorProduct(id);
    }
    const int index = listIndext.front();
    if (MissionData::shopDataMission) {
        const auto& list = MissionData::shopDataMission->listProducts;
        // An index outside the list credits no shop target, but the product still goes into stock.
        if (index >= 0 && index < static_cast<int>(list.size()))
            list[static_cast<size_t>(index)]->currentLevel += 1;
    }
    CommonObjectScript::product(id) += 1;
    StorageController::checknewProduct(id - FactoryScenesController::kFirstProduct);
    if (MissionData::factoryDataMission) MissionData::factoryDataMission->currentNumber += 1;
    listIndext.pop_front();
    IDProductQueue.pop_front();
    refreshQueuePopup();
    // The excess is dropped: a 10 s product finished at 10.02 s gives nothing to the next one.
    timeCount = 0.0f;
}

void MachineController::RandomFail() {
    if (DialogShop::BoughtItem[kNeverBreakBooster]) return;
    const auto& factory = MissionData::factoryDataMission;
    if (!factory || !factory->positionUnlock->isCanBreak || isFail) return;
    // The guards above leave the count as it is, so a breakdown or a booster pauses the wait and
    // does not restart it.
    if (countTimeCheck < timeCheck) {
        countTimeCheck += qm::Time::delta();
        return;
    }
    // The remainder lies in 0 to 98 and the threshold itself counts: rationFail 4 breaks on 0 to
    // 4, which is 5 of the 99 values, and rationFail 0 still breaks on a 0.
    const int roll = qm::Random::range(0, kDraw) % kRollModulo;
    countTimeCheck = 0.0f;
    timeCheck = kRollSeconds;
    if (roll <= rationFail) breakDown();
}

void MachineController::breakDown() {
    isFail = true;
    CreatIconFail();
    WarningTextView::post(FactoryScenesController::text("MACHINEFAIL"), kBreakWarning);
}

void MachineController::CheckStatusLackOfMaterial() {
    if (timeCountWarninglack < timeCheckWarningLack) {
        timeCountWarninglack += qm::Time::delta();
        return;
    }
    timeCountWarninglack = 0.0f;
    // One material at zero is enough. An empty list lacks nothing, so it withdraws the warning.
    const bool lacking = std::any_of(listIDMaterialOfMachine.begin(), listIDMaterialOfMachine.end(),
                                     [](int id) { return CommonObjectScript::material(id) <= 0; });
    if (lacking)
        WarningTextView::post(FactoryScenesController::text("LACKOFMATERIAL"), kLackWarning);
    else
        WarningTextView::remove(kLackWarning);
}

void MachineController::ReadMaterialForMachine() {
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    if (idMachineType < 0 || idMachineType >= static_cast<int>(lists.size())) return;
    const auto& products = lists[static_cast<size_t>(idMachineType)];
    // The last product's materials come first; AddIDMaterial keeps one entry for a material that
    // several products share.
    for (auto it = products.rbegin(); it != products.rend(); ++it) {
        const auto info = FactoryScenesController::product(it->iDType);
        if (!info) continue;
        for (int kind = 0; kind < info->kinds(); ++kind) AddIDMaterial(info->materialId(kind));
    }
}

void MachineController::AddIDMaterial(int id) {
    if (std::find(listIDMaterialOfMachine.begin(), listIDMaterialOfMachine.end(), id) ==
        listIDMaterialOfMachine.end())
        listIDMaterialOfMachine.push_back(id);
}

void MachineController::SetIDLayer() {
    const std::string layer = std::to_string(sortingLayerID);
    for (auto& renderer : object().getAllInChildren<qm::Renderer>(true)) renderer->setSortingLayer(layer);
}

void MachineController::RandomSound(int chance, const std::string& sound) {
    // Equality passes: a chance of 30 plays on 0 to 30, which is 31 of the 99 values.
    if (chance < qm::Random::range(0, kDraw) % kRollModulo) return;
    if (auto control = audio()) control->PlaySoundInstance(sound, false, false, 1.0f);
}
