#include "shots/Stagings.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "common/GameLink.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogMission.h"
#include "missions/DialogResult.h"
#include "missions/DialogTask.h"
#include "missions/ItemTask.h"
#include "missions/MissionData.h"
#include "missions/data/StarMission.h"
#include "missions/data/TargetCommon.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "shots/StageSteps.h"
#include "shots/Tour.h"
#include "shots/TownStagings.h"
#include "shots/TutorialWalk.h"

namespace qm::shots {
namespace {

using Assets::Scripts::Common::MissionData;
using Steps = StageSteps;

constexpr const char* kMap = StageSteps::kMap;
constexpr int kResultFrames = 240;  // the result's stars and fireworks
constexpr int kCheckFrames = 30;    // the checklist sees its rows met
constexpr int kSaturday = 6;
constexpr int kNewItemsMissions[] = {2, 11, 18};
constexpr double kSecondsADay = 24 * 3600.0;
constexpr int kLoadingFrames = 30;  // the overlay shows its progress, the next scene not yet read

constexpr std::int32_t kLostMission = 12;
constexpr const char* kFinishNowOk = "DialogAskResult/Main/Ok";

// The rows of the checklist, each with the record it counts.
std::vector<Handle<ItemTask>> checklistRows() {
    std::vector<Handle<ItemTask>> rows;
    auto checklist = DialogTask::instance();
    if (!checklist || !checklist->grid) return rows;
    for (const auto& row : checklist->grid->children())
        if (auto task = row->get<ItemTask>(); task && task->item) rows.push_back(task);
    return rows;
}

// Brings the row's count (or level) to `share` of its target, as play would have raised it; the money row
// moves the balance itself.
void raise(ItemTask& row, double share) {
    auto& record = *row.item;
    record.typeShow = row.typeShow1 ? 1 : 0;
    const auto reached = static_cast<std::int32_t>(record.getTarget() * share);
    if (&record == MissionData::targetCommon.get() && row.typeShow1) {
        CommonObjectScript::dollar = std::max<std::int64_t>(CommonObjectScript::dollar, reached);
        record.currentNumber = static_cast<std::int32_t>(CommonObjectScript::dollar);
    } else if (row.typeShow1) {
        record.currentNumber = std::max(record.currentNumber, reached);
    } else {
        record.currentLevel = std::max(record.currentLevel, reached);
    }
}

// A won mission: every row met and the money of three stars. A lost one: every other row met, the rest
// half way, the money short of two stars.
void stage(bool won) {
    const auto rows = checklistRows();
    for (std::size_t n = 0; n < rows.size(); ++n) raise(*rows[n], won || n % 2 == 0 ? 1.0 : 0.5);
    if (auto stars = MissionData::starMission; won && stars) {
        CommonObjectScript::dollar = std::max<std::int64_t>(CommonObjectScript::dollar, stars->threeStar);
        if (auto& common = MissionData::targetCommon)
            common->currentNumber = static_cast<std::int32_t>(CommonObjectScript::dollar);
    }
}

int result(Tour& tour, int mission, bool won, const char* name) {
    if (!Steps::startFromBriefing(tour, mission)) {
        std::fprintf(stderr, "quillmoor-shots: mission %d does not start from its briefing\n", mission);
        return 0;
    }
    stage(won);
    tour.game().run(kCheckFrames);
    int saved = 0;
    if (won) {
        // Every row met: the checklist asks whether to finish now, and its OK ends the mission.
        saved += tour.shot("Finish-now", true) ? 1 : 0;
        if (!Steps::tap(tour, kFinishNowOk)) {
            std::fprintf(stderr, "quillmoor-shots: mission %d asked nothing when its targets were met\n",
                         mission);
            DialogResult::ShowResult();
        }
    } else {
        DialogTask::complete = false;
        DialogResult::ShowResult();
    }
    tour.game().run(kResultFrames);
    saved += tour.shot(name, true) ? 1 : 0;
    // A loss offers the mission again, and asks first.
    if (!won && Steps::tap(tour, "TryAgain")) {
        tour.game().run(kResultFrames / 4);
        saved += tour.shot(std::string(name) + "-try-again", true) ? 1 : 0;
        // Cancel leaves for the map.
        Steps::tap(tour, "DialogConfirm/Main/Cancel");
        Steps::toTheMap(tour);
    }
    // Left as the player leaves it, so that the next mission meets a fresh one with the clock running.
    if (auto shown = Object::find("DialogResult")) shown->destroy();
    Time::setScale(1.0f);
    tour.game().run(2);
    return saved;
}

// A busy factory's machine has its queue full: a product asked of it more gets a note.
int factoryNotes(Tour& tour) {
    Steps::toTheMap(tour);
    tour.game().change("Factory", bench::GameBench::kBusyMission);
    tour.game().makeBusy("Factory");
    tour.game().run(Steps::kOpenFrames);
    if (!Steps::tap(tour, "Machine1") || !Steps::tap(tour, "Machine1/buttonView/Back0/Button")) {
        std::fprintf(stderr, "quillmoor-shots: the factory's machine offers no product\n");
        return 0;
    }
    return tour.shot("Factory-queue-full", true) ? 1 : 0;
}

// The weekend gift shows on the map on a Saturday: the clock is moved on to the next one.
int weekendGift(Tour& tour) {
    const auto now = static_cast<std::time_t>(tools::GameLink::clockNow());
    std::tm local{};
    localtime_r(&now, &local);
    const int days = (kSaturday - local.tm_wday + 7) % 7;
    tools::GameLink::shiftClock(days * kSecondsADay + kSecondsADay / 4);
    tour.game().change("Menu");
    tour.game().change(kMap);
    tour.game().run(Steps::kOpenFrames);
    if (Steps::tap(tour, "DialogDailyGift/Main/Close")) tour.game().run(Steps::kOpenFrames);
    int saved = tour.shot("Mission-weekend-gift", true) ? 1 : 0;
    if (Steps::tap(tour, "DialogSpecialGift/Main/ButtonGet"))
        saved += tour.shot("Mission-weekend-gift-got", true) ? 1 : 0;
    Steps::tap(tour, "DialogSpecialGift/Main/Close");
    return saved;
}

}  // namespace

int Stagings::tutorial(Tour& tour, int mission) {
    Steps::toTheMap(tour);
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
    Steps::toTheMap(tour);
    return saved;
}

int Stagings::results(Tour& tour) {
    int saved = result(tour, bench::GameBench::kBusyMission, true, "Result-won");
    saved += result(tour, kLostMission, false, "Result-lost");
    Steps::toTheMap(tour);
    return saved;
}

int Stagings::popups(Tour& tour) {
    int saved = factoryNotes(tour);
    saved += weekendGift(tour);
    // What a mission unlocks greets the player at its start: a building with staff, a research form, an
    // advertising medium.
    for (const int mission : kNewItemsMissions)
        if (Steps::startFromBriefing(tour, mission, "NewItems-" + std::to_string(mission))) ++saved;
    saved += TownStagings::dollarExchange(tour);
    // The title's back key asks whether to leave the game.
    Steps::toTheMap(tour);
    tour.game().change("Menu");
    tour.game().run(Steps::kOpenFrames);
    tour.pressBack();
    saved += tour.shot("Menu-quit", true) ? 1 : 0;
    Steps::tap(tour, "NativeDialog/Question/Main/Cancel");
    // The loading cover that the title's play button raises before the map.
    LoadingScene::ShowLoadingScene(kMap, false);
    tour.game().run(kLoadingFrames);
    saved += tour.shot("Loading", true) ? 1 : 0;
    Steps::toTheMap(tour);
    return saved;
}

}  // namespace qm::shots
