#include "shots/Stagings.h"

#include <cstdio>

#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogMission.h"
#include "missions/DialogResult.h"
#include "missions/DialogTask.h"
#include "missions/MissionData.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StarMission.h"
#include "missions/data/TargetCommon.h"
#include "shell/VariableSystem.h"
#include "shots/Tour.h"
#include "shots/TutorialWalk.h"
#include "town/TownResultPopup.h"

namespace qm::shots {
namespace {

using Assets::Scripts::Common::MissionData;

constexpr const char* kMap = "Mission";
constexpr int kResultFrames = 240;  // the result's stars and fireworks
constexpr int kCheckFrames = 30;    // the checklist sees its rows met
constexpr double kJobsDoneSeconds = 3 * 24 * 3600.0;
constexpr int kMostTownResults = 8;
constexpr std::int32_t kLostMission = 12;

// Goes to the map, so that the next mission scene starts its mission afresh.
void toTheMap(Tour& tour) {
    if (tools::GameLink::shownScene() != kMap && tour.game().change(kMap) < 0)
        std::fprintf(stderr, "quillmoor-shots: the map cannot be reached\n");
    tour.game().run(30);
}

// Every count and level target of the mission reached, and its money for three stars.
void meetEveryTarget() {
    auto meet = [](const auto& records) {
        for (const auto& record : records) {
            if (!record) continue;
            record->typeShow = 1;
            record->currentNumber = std::max(record->currentNumber, record->getTarget());
            record->typeShow = 0;
            record->currentLevel = std::max(record->currentLevel, record->getTarget());
        }
    };
    if (auto farm = MissionData::farmDataMission) {
        meet(farm->breedsFarm);
        meet(farm->fieldFarms);
    }
    if (auto factory = MissionData::factoryDataMission) meet(factory->machinedatas);
    if (auto shop = MissionData::shopDataMission) meet(shop->listProducts);
    if (auto stars = MissionData::starMission)
        CommonObjectScript::dollar = std::max<std::int64_t>(CommonObjectScript::dollar, stars->threeStar);
}

int result(Tour& tour, int mission, bool won, const char* name) {
    toTheMap(tour);
    tour.game().change("Farm", mission);
    tour.game().makeBusy("Farm");
    if (won) meetEveryTarget();
    tour.game().run(kCheckFrames);
    // The checklist's own count of met rows has had its frames; the outcome is set just before the result.
    DialogTask::complete = won;
    DialogResult::ShowResult();
    tour.game().run(kResultFrames);
    const int saved = tour.shot(name, true) ? 1 : 0;
    // Left as the player leaves it, so that the next mission meets a fresh one with the clock running.
    if (auto shown = Object::find("DialogResult")) shown->destroy();
    Time::setScale(1.0f);
    tour.game().run(2);
    return saved;
}

}  // namespace

int Stagings::tutorial(Tour& tour, int mission) {
    toTheMap(tour);
    if (MissionData::READ_XML(mission) != MissionData::ReadResult::Read || !MissionData::targetCommon)
        return 0;
    auto& guided = VariableSystem::guidedLevels;
    if (static_cast<int>(guided.size()) < mission) guided.resize(static_cast<std::size_t>(mission), true);
    guided[static_cast<std::size_t>(mission - 1)] = false;
    DialogMission::resetSceneState();
    const std::string scene = DialogMission::startSceneOf(MissionData::targetCommon->startScene);
    if (tour.game().change(scene, mission) < 0) {
        std::fprintf(stderr, "quillmoor-shots: mission %d cannot start in %s\n", mission, scene.c_str());
        return 0;
    }
    char name[64];
    std::snprintf(name, sizeof name, "Tutorial-%02d", mission);
    const int saved = CommonObjectScript::isGuide ? TutorialWalk::walk(tour, name) : 0;
    guided[static_cast<std::size_t>(mission - 1)] = true;
    return saved;
}

int Stagings::tutorials(Tour& tour) {
    int saved = 0;
    for (int mission = 1; mission <= kMissions; ++mission) saved += tutorial(tour, mission);
    toTheMap(tour);
    return saved;
}

int Stagings::results(Tour& tour) {
    int saved = result(tour, bench::GameBench::kBusyMission, true, "Result-won");
    saved += result(tour, kLostMission, false, "Result-lost");
    toTheMap(tour);
    return saved;
}

int Stagings::townResults(Tour& tour) {
    int saved = 0;
    tools::GameLink::shiftClock(kJobsDoneSeconds);
    if (tools::GameLink::shownScene() != "Town") tour.game().change("Town", bench::GameBench::kBusyMission);
    for (int n = 1; n <= kMostTownResults; ++n) {
        tour.game().run(90);
        bool shown = false;
        for (const auto& body : tools::objectsAt(TownResultPopup::kBody)) {
            auto holder = body->parent();
            auto popup = holder ? holder->get<TownResultPopup>() : Handle<TownResultPopup>();
            if (!popup || !popup->shown()) continue;
            char name[64];
            std::snprintf(name, sizeof name, "Town-result-%02d", n);
            saved += tour.shot(name, true) ? 1 : 0;
            popup->Close_Click();
            shown = true;
            break;
        }
        if (!shown) break;
    }
    return saved;
}

}  // namespace qm::shots
