#include "GameBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/Game.h"
#include "common/EverythingOpen.h"
#include "common/GameLink.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "farm/FarmCenterScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelNewItemScript.h"
#include "missions/MissionData.h"
#include "platform/Display.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"

namespace qm::bench {
namespace {

using Assets::Scripts::Common::MissionData;

constexpr int kChangeFramesAtMost = 60 * 30;
constexpr const char* kTitle = "Menu";
constexpr int kPopupCloseFrames = 60;
constexpr int kQueueFillFrames = 60 * 8;  // the customers walk to their places
constexpr int kSlots = 6;
constexpr int kMachineLevel = 3;
constexpr int kTypesOnEverySlot = 4;
constexpr std::size_t kMostTries = 64;  // a queue fills within them
constexpr int kShelfStock = 30;
constexpr std::uint64_t kSeed = 4;  // English, and a mission with data to stand at

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The breed a cell of each group grows: fields crops, cages animals, ponds fish.
int breedFor(int cell) {
    switch (FarmCenterScript::groupOfCell(cell)) {
        case 1:
            return 1 + cell % 4;
        case 2:
            return 5 + cell % 3;
        default:
            return 8 + cell % 2;
    }
}

// Every machine type that stands on all six slots takes its turn.
int typeFor(int slot) {
    return 1 + (slot - 1) % kTypesOnEverySlot;
}

}  // namespace

bool GameBench::start(const std::filesystem::path& scratch, const std::string& language,
                      bool everythingOpen) {
    const auto folder = scratch / "user";
    std::filesystem::create_directories(folder);
    if (everythingOpen && !tools::EverythingOpen::prepare(folder, kSeed)) return false;
    if (!language.empty() || !everythingOpen) {
        Preferences store(folder);
        store.load();
        if (!language.empty()) store.setText(VariableSystem::kLanguageKey, language);
        if (!everythingOpen)
            store.setText(VariableSystem::kGuidedLevelsKey, tools::EverythingOpen::everyTutorialDone());
        if (!store.flush()) return false;
    }
    app::Options options;
    options.saveFolder = folder;
    options.seed = kSeed;
    options.startTime = "2026-03-04T10:00:00";
    return tools::GameLink::start(options);
}

void GameBench::close() {
    tools::GameLink::close();
}

double GameBench::change(const std::string& scene, int mission) {
    if (mission > 0) {
        VariableSystem::mission = mission;
        if (MissionData::READ_XML(mission) != MissionData::ReadResult::Read) return -1;
    }
    if (!Scenes::has(scene)) return -1;
    // At start-up the game takes itself to its title first; any other scene is asked of the overlay.
    if (!Object::find("LoadingScene")) {
        startUpMs_ = arrive(kTitle);
        if (scene == kTitle || startUpMs_ < 0) return startUpMs_;
    }
    LoadingScene::ShowLoadingScene(scene, true);
    return arrive(scene);
}

double GameBench::arrive(const std::string& scene) {
    double longest = 0;
    for (int n = 0; n < kChangeFramesAtMost; ++n) {
        const FrameSample sample = frame();
        longest = std::max(longest, sample.frameMs);
        if (n > 0 && tools::GameLink::shownScene() == scene) return longest;
    }
    return -1;
}

void GameBench::makeBusy(const std::string& scene) {
    // The new-items popup that a mission opens on arrival would hide the scene: its OK closes it.
    run(kPopupCloseFrames);
    if (auto hud = Object::findWithTag(CommonObjectScript::kTag))
        if (auto popup = hud->child(CommonObjectScript::kNewItemName))
            if (auto items = popup->get<PanelNewItemScript>()) {
                items->OK_Click();
                run(kPopupCloseFrames);
            }
    if (scene == "Farm") plantEveryCell();
    if (scene == "Factory") fillTheFactory();
    if (scene == "Store") fillTheQueues();
    run(2);
}

void GameBench::plantEveryCell() {
    auto farm = FarmCenterScript::find();
    if (!farm) return;
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        farm->isOpenCells[static_cast<std::size_t>(cell)] = true;
        if (auto breed = farm->makeBreed(cell, breedFor(cell)))
            farm->listDatas[static_cast<std::size_t>(cell)] = *breed;
    }
    farm->idNeedUpdate = 0;
}

void GameBench::fillTheFactory() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        // At the table's price, as a machine the mission hands out is.
        const int cost = FactoryScenesController::machineType(typeFor(slot)).machineCost;
        auto machine =
            FactoryScenesController::placeMachine(typeFor(slot), 0, slot, kMachineLevel, cost, false);
        if (!machine) continue;
        // Each machine makes what it can make, one kind after another.
        const std::vector<int>& makes =
            FactoryScenesController::machineType(typeFor(slot)).listProductOfMachine;
        for (std::size_t n = 0; !makes.empty() && !machine->isFull() && n < kMostTries; ++n) {
            auto product = FactoryScenesController::product(makes[(slot + n) % makes.size()]);
            if (product && product->levelMachineUnlock <= kMachineLevel) machine->enqueue(product, 0);
        }
    }
}

void GameBench::fillTheQueues() {
    // The factory has been busy: every product stands on the shelf.
    for (int& stock : CommonObjectScript::arrayProducts) stock = std::max(stock, kShelfStock);
    // As a finished advertising campaign does: the customers it owes the store come at once.
    ShopCenterScript::bonusCustomer = ShopCenterScript::kRows * ShopCenterScript::kPlaces;
    ShopCenterScript::isAddCustomer = true;
    run(kQueueFillFrames);
}

FrameSample GameBench::frame(const std::string& shot) {
    Display& display = *app::display();
    FrameSample sample;
    const auto start = std::chrono::steady_clock::now();
    app::step();
    sample.logicMs = since(start);
    app::draw();
    sample.prepMs = since(start);
    display.finish();
    if (!shot.empty()) display.saveScreenshot(shot);
    app::present();
    sample.frameMs = since(start);
    sample.draws = display.drawCalls();
    return sample;
}

void GameBench::run(int frames) {
    for (int n = 0; n < frames; ++n) app::step();
}

}  // namespace qm::bench
