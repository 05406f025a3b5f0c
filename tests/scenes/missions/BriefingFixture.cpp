/*
 * Builds the scene that the briefing tests share and gives them a fixed mission and lookups into
 * the dialogs. SetUp puts the static game state in order first, then creates the objects and keeps
 * handles to the briefing and the shop, which the other methods go through. The mission data,
 * power-ups and bought items are static and outlive a test, so TearDown clears them.
 */
#include "BriefingFixture.h"

#include "engine/Lifecycle.h"
#include "engine/Templates.h"
#include "missions/DialogMissionRight.h"
#include "missions/MissionControl.h"
#include "missions/MissionPowerUp.h"
#include "scenes/common/Cameras.h"
#include "scenes/common/Look.h"
#include "scenes/missions/BriefingTemplates.h"
#include "scenes/missions/ResultTemplates.h"
#include "scenes/shell/ShellTemplates.h"
#include "ui/Grid.h"
#include "ui/Label.h"

namespace qm::test {

using namespace Assets::Scripts;

void BriefingFixture::SetUp() {
    GameRuntimeTest::SetUp();
    VariableSystem::Start();
    // Set after Start and before ReadLanguage, so that the tests begin in English whatever Start
    // leaves behind.
    VariableSystem::language = VariableSystem::kEnglish;
    MissionControl::ReadLanguage();
    MissionPowerUp::Reset();
    DialogMissionRight::IdItem = 0;
    eightTargets();
    // Templates are instantiated by name below, so they have to be registered before the scene is
    // built.
    scenes::shell::registerTemplates();
    scenes::missions::registerResultTemplates();
    {
        Lifecycle::BuildScope scope;
        Templates::instantiate(scenes::shell::kAudioControlTemplate)->keepAcrossLoads();
        Templates::instantiate(scenes::missions::kChecklistTemplate);
        uiRoot_ = scenes::makeCameras().uiRoot;
        auto map = scenes::look::node(uiRoot_, "Map");
        map->add<MissionControl>();
        // Switched off in the same build scope that adds the controller, before any frame has run,
        // so it never starts.
        map->setActive(false);
        auto dialogs = scenes::look::node(scenes::look::node(uiRoot_, "Mission"), "Dialog");
        scenes::missions::addBriefing(dialogs);
        briefing_ = dialogs->child("DialogMission")->get<DialogMission>();
        shop_ = dialogs->child("DialogShop")->get<DialogShop>();
    }
    // Runs after the build scope has closed, so a test body meets a scene that has already lived
    // through two frames.
    frames(2);
}

void BriefingFixture::TearDown() {
    GameRuntimeTest::TearDown();
    Common::MissionData::reset();
    MissionPowerUp::Reset();
    // SetUp does not clear the bought items, so without this line one test's purchases would reach
    // the next.
    DialogShop::ResetBoughtItem();
    DialogMissionRight::IdItem = 0;
}

// Replaces the whole static mission, so it can be called again at any time without leftovers. The
// oven alone carries two targets, a count of 2 and a level of 2.
void BriefingFixture::eightTargets() {
    Common::MissionData::reset();
    auto common = std::make_shared<Common::TargetCommon>();
    common->startMoney = 1500;
    common->maxTime = 12;
    common->targetMoney = 15000;
    common->startScene = Common::TargetCommon::kFactoryScene;
    Common::MissionData::targetCommon = common;
    auto stars = std::make_shared<Common::StarMission>();
    // Two stars need the same 15000 as the money target, three stars a hundred times that.
    stars->twoStar = 15000;
    stars->threeStar = 1500000;
    Common::MissionData::starMission = stars;
    auto farm = std::make_shared<Farm::FarmDataMission>();
    farm->fieldFarms.push_back(std::make_shared<Farm::FieldFarm>(Farm::FieldFarm::kFields, 2, 6, 1, 3, 3));
    auto tomato = std::make_shared<Farm::BreedFarm>(2);
    tomato->targetNumber = 10;
    farm->breedsFarm.push_back(tomato);
    Common::MissionData::farmDataMission = farm;
    auto factory = std::make_shared<Factory::ReadDataMission::FactoryDataMission>();
    auto oven = std::make_shared<Factory::ReadDataMission::MachineInData>(1);
    oven->targetNumber = 2;
    oven->targetLevel = 2;
    factory->machinedatas.push_back(oven);
    Common::MissionData::factoryDataMission = factory;
    auto shop = std::make_shared<Store::ShopDataMission>();
    auto bread = std::make_shared<Store::ProductData>();
    bread->idProduct = 7;
    bread->targetSell = 12;
    shop->listProducts.push_back(bread);
    shop->targetItem = 5;
    Common::MissionData::shopDataMission = shop;
    // The town gets no values here, but still an object, so that its pointer is not null.
    Common::MissionData::townDataMission = std::make_shared<Town::TownDataMission>();
}

void BriefingFixture::openBriefing() {
    briefing().ShowDialogMision(kMission);
    // 0.7 seconds comes to 42 frames at 60 a second.
    seconds(0.7f);
}

std::vector<Handle<Object>> BriefingFixture::lines() const {
    return mid()->child("List/TableRequire")->get<Grid>()->cells();
}

std::string BriefingFixture::textAt(Handle<Object> under, std::string_view path) {
    // A missing object or label comes back as a marker text, so a failed comparison names the path
    // instead of crashing. `under` itself must be valid.
    auto found = under->child(path);
    if (!found) return "<missing " + std::string(path) + ">";
    auto label = found->get<Label>();
    return label ? label->text() : "<no label>";
}

}  // namespace qm::test
