/*
 * Builds the surroundings that factory tests need: reset global state, empty scenes, machine
 * templates, mission data and a bare HUD. Much of the game's state is in static members that
 * outlive a test, so SetUp and TearDown both reset it around the runtime that the base class opens
 * and closes. In between, tests choose a mission, set up the factory, place machines and let time
 * pass through the helpers, several of which run a frame before they return.
 */
#include "factory/FactoryFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/ButtonInPopupController.h"
#include "factory/CameraController.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "frame/StorageController.h"
#include "frame/WarningTextView.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/MachineInData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/TargetCommon.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::TargetCommon;
using Assets::Scripts::Factory::ReadDataMission::FactoryDataMission;
using Assets::Scripts::Factory::ReadDataMission::MachineInData;
using Assets::Scripts::Store::ProductData;
using Assets::Scripts::Store::ShopDataMission;

namespace factorytest {

namespace {

// Called from both SetUp and TearDown, so a test neither inherits lists and handles nor leaves
// them behind. A new static member of these classes that tests change belongs here too.
void clearFactory() {
    FactoryScenesController::isCreat = false;
    FactoryScenesController::isHelp = false;
    FactoryScenesController::LPositionMachine.clear();
    FactoryScenesController::ListLevelIntroduce.clear();
    FactoryScenesController::IDCreatMachine.clear();
    FactoryScenesController::ListQueue.clear();
    FactoryScenesController::listMachineInfomation.clear();
    FactoryScenesController::listProductInformation.clear();
    FactoryScenesController::ListProductAllowedOfMachine.clear();
    FactoryScenesController::ListMachineHaved.clear();
    FactoryScenesController::listUnlockByPlayer.clear();
    FactoryScenesController::ListTextIntroduce.clear();
    FactoryScenesController::nameClick.clear();
    MachineController::machineSelect = {};
    ButtonInPopupController::buttonProductSelect = {};
    CameraController::isDrag = true;
    CameraController::IDPosition = 0;
}

}  // namespace

void FactoryFixture::SetUp() {
    RuntimeTest::SetUp();
    MissionData::reset();
    DialogShop::ResetBoughtItem();
    MissionPowerUp::Reset();
    CreatAndControlPanelHelp::countClickHelpPanel = 0;
    WarningTextView::clearQueue();
    StorageController::memoryProduct.fill(-1);
    CommonObjectScript::arrayMaterials = {};
    CommonObjectScript::arrayProducts = {};
    CommonObjectScript::isGuide = false;
    CommonObjectScript::isViewPoppup = false;
    CommonObjectScript::dollar = 0;
    VariableSystem::language = VariableSystem::kEnglish;
    VariableSystem::diamond = 10;
    clearFactory();
    // The scenes are registered with builders that do nothing, so a change of scene succeeds and
    // the tests create the objects themselves.
    for (const char* scene : {"Factory", "Farm", "Mission", "Store"}) qm::Scenes::add(scene, [] {});
    // Template names are the common prefix with 1 to 4 appended, and each yields an object that
    // carries nothing but a MachineController.
    for (int type = 1; type <= 4; ++type)
        qm::Templates::add(FactoryScenesController::kMachineTemplate + std::to_string(type),
                           [](qm::Object& root) { root.add<MachineController>(); });
    qm::Time::setScale(1.0f);
    // Comes last because the scene has to be registered, and the statics reset, before frames run.
    load("Factory");
}

void FactoryFixture::TearDown() {
    // Objects go first and get a frame while the runtime, the scenes and the mission data still
    // exist; the statics are cleared after that, and the base class closes down last.
    for (auto& root : qm::Object::roots()) root->destroy();
    frames(1);
    clearFactory();
    MissionData::reset();
    DialogShop::ResetBoughtItem();
    MissionPowerUp::Reset();
    WarningTextView::clearQueue();
    qm::Scenes::clear();
    // The path is empty unless useTable was called, so other tests delete nothing.
    if (!overlay_.empty()) std::filesystem::remove_all(overlay_);
    RuntimeTest::TearDown();
}

// Fills the global mission data with one record for each machine row and product. The returned
// pointer is the same object that MissionData holds, so a test can go on changing the mission
// through it.
std::shared_ptr<FactoryDataMission> FactoryFixture::setMission(std::vector<MachineRow> machines,
                                                               std::vector<int> products, int openSlots,
                                                               bool canBreak, int mission) {
    auto factory = std::make_shared<FactoryDataMission>();
    factory->positionUnlock->positionUnLockBegin = openSlots;
    factory->positionUnlock->currentNumber = openSlots;
    factory->positionUnlock->isCanBreak = canBreak;
    int index = 0;
    for (const MachineRow& row : machines) {
        auto record = std::make_shared<MachineInData>(row.id);
        record->startNumber = row.startNumber;
        record->startLevel = record->currentLevel = row.level;
        record->maxLevel = row.maxLevel;
        // The index follows the order of the rows and not the id: rows with ids 3 and 1 get
        // indexes 0 and 1. Products are numbered the same way, again from 0.
        record->index = index++;
        factory->machinedatas.push_back(record);
    }
    auto shop = std::make_shared<ShopDataMission>();
    index = 0;
    for (const int id : products) {
        auto record = std::make_shared<ProductData>(id, index++, false);
        shop->listProducts.push_back(record);
    }
    MissionData::factoryDataMission = factory;
    MissionData::shopDataMission = shop;
    MissionData::targetCommon = std::make_shared<TargetCommon>();
    MissionData::targetCommon->startScene = TargetCommon::kFactoryScene;
    MissionData::targetCommon->maxTime = 10;
    VariableSystem::mission = mission;
    VariableSystem::guidedLevels.assign(50, true);
    return factory;
}

// The HUD object carries the tag and the script but none of its child parts, and the errors
// expected below allow for that.
qm::Handle<CommonObjectScript> FactoryFixture::makeHud(int dollars) {
    auto hud = qm::Object::create("CommonObject");
    hud->setTag(CommonObjectScript::kTag);
    auto script = hud->add<CommonObjectScript>();
    frames(1);
    // The HUD's own parts (labels, buttons) are not built here.
    expectError("not found");
    expectError("has no child");
    CommonObjectScript::isGuide = false;
    // Set after the frame, so that nothing the script does in its first frame can replace the
    // amount the test asked for.
    CommonObjectScript::dollar = dollars;
    return script;
}

bool FactoryFixture::setUpFactory() {
    auto holder = qm::Object::create("FactoryScenesController");
    auto setUp = holder->add<FactoryScenesController>();
    // Disabled before any frame runs, because setUp() is called directly below and its result is
    // what the caller gets.
    setUp->setEnabled(false);
    const bool read = setUp->setUp();
    frames(1);
    return read;
}

qm::Handle<MachineController> FactoryFixture::place(int type, int slot, int level, int cost) {
    auto machine = FactoryScenesController::placeMachine(type, 0, slot, level, cost, false);
    frames(1);
    return machine;
}

void FactoryFixture::load(const std::string& scene) {
    qm::Scenes::load(scene);
    frames(2);
}

void FactoryFixture::play(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole frame; a quotient of 59.9999 gives 60
    // frames, where plain truncation would give 59.
    frames(static_cast<int>(seconds / qm::Time::kStep + 0.5f));
}

void FactoryFixture::useTable(const std::string& name, const std::string& xml) {
    // The process id keeps test processes that run side by side out of each other's folders.
    overlay_ = userFolder().parent_path() / ("factory-overlay-" + std::to_string(::getpid()));
    // Each call starts from an empty overlay, so a second call in one test drops the table written
    // by the first.
    std::filesystem::remove_all(overlay_);
    std::filesystem::create_directories(overlay_ / "Factory/XMLFile");
    std::ofstream(overlay_ / "Factory/XMLFile" / (name + ".xml")) << xml;
    // The file is written and closed by now; the runtime is reopened because the overlay folder is
    // handed over in open().
    qm::Runtime::close();
    qm::Runtime::open(assets(), overlay_, userFolder());
}

}  // namespace factorytest
