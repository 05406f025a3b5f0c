/*
 * Prepares farm tests: it resets shared state, builds a mission's records by hand, starts the
 * farm's central object and can swap in a farm table of the test's own. The records reach the farm
 * code through the statics of MissionData and VariableSystem, so setMission belongs before
 * startFarm. A test that needs its own table calls useTable ahead of both, because that closes the
 * runtime and opens a new one.
 */
#include "farm/FarmFixture.h"

#include <fstream>

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "farm/FarmCenterScript.h"
#include "frame/StorageController.h"
#include "missions/MissionData.h"
#include "missions/data/BreedFarm.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"
#include "missions/data/TargetCommon.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::TargetCommon;
using Assets::Scripts::Farm::BreedFarm;
using Assets::Scripts::Farm::FarmDataMission;
using Assets::Scripts::Farm::FieldFarm;

namespace farmtest {

void FarmFixture::SetUp() {
    MissionFixture::SetUp();
    // These statics outlive a single test, so they are written again for each one.
    StorageController::memoryMaterial.fill(-1);
    FarmCenterScript::isNeedWarning = false;
    VariableSystem::diamond = 10;
    stubScenes({"Store", "Factory", "Mission", "Elsewhere"});
}

void FarmFixture::TearDown() {
    MissionFixture::TearDown();
    // The path is empty unless useTable ran. The folder is removed after the base teardown because
    // the runtime was opened on it.
    if (!overlay_.empty()) std::filesystem::remove_all(overlay_);
}

std::shared_ptr<FarmDataMission> FarmFixture::setMission(std::vector<Group> groups,
                                                         std::vector<BreedRow> breeds, bool canSick,
                                                         int mission, int startScene) {
    auto farm = std::make_shared<FarmDataMission>();
    farm->isCanSick = canSick;
    int index = 0;
    for (const Group& group : groups) {
        auto record =
            std::make_shared<FieldFarm>(group.id, group.startNumber, 0, group.level, group.level, 4);
        // The index equals the record's position in the vector. The counter starts again at 0 for
        // the breeds, which are numbered separately.
        record->index = index++;
        farm->fieldFarms.push_back(record);
    }
    index = 0;
    for (const BreedRow& row : breeds) {
        auto record = std::make_shared<BreedFarm>(row.id);
        record->startNumber = row.startNumber;
        record->targetNumber = row.target;
        record->index = index++;
        farm->breedsFarm.push_back(record);
    }
    // The same record is shared with the caller through the returned pointer, so a test can still
    // change it or read its counts later.
    MissionData::farmDataMission = farm;
    MissionData::targetCommon = std::make_shared<TargetCommon>();
    MissionData::targetCommon->startScene = startScene;
    MissionData::targetCommon->startMoney = 1000;
    MissionData::targetCommon->maxTime = 10;
    VariableSystem::mission = mission;
    // All levels count as guided. A test that wants a tutorial has to clear its entry after this
    // call, since the whole vector is overwritten here.
    VariableSystem::guidedLevels.assign(50, true);
    return farm;
}

qm::Handle<FarmCenterScript> FarmFixture::startFarm() {
    auto holder = qm::Object::create("FarmCenter");
    holder->setTag(FarmCenterScript::kTag);
    auto farm = holder->add<FarmCenterScript>();
    // One frame runs before the handle is returned, so the caller gets a farm that has been
    // through its first frame.
    frames(1);
    return farm;
}

void FarmFixture::useTable(const std::string& xml) {
    // The process id keeps test programs running side by side out of each other's folder.
    overlay_ = userFolder().parent_path() / ("farm-overlay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(overlay_ / "Farm/XMLFile");
    // The unnamed stream is closed at the end of this statement, so the table is fully written
    // before the runtime opens.
    std::ofstream(overlay_ / "Farm/XMLFile/ElementFarm.xml") << xml;
    // The overlay folder is passed in when the runtime opens, so a running one has to be closed
    // and opened again to use it.
    qm::Runtime::close();
    qm::Runtime::open(assets(), overlay_, userFolder());
}

}  // namespace farmtest
