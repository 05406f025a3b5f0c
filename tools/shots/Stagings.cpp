#include "shots/Stagings.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogMission.h"
#include "missions/DialogResult.h"
#include "missions/DialogTask.h"
#include "missions/ItemTask.h"
#include "missions/MapDialogs.h"
#include "missions/MissionData.h"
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
constexpr const char* kFinishNowOk = "DialogAskResult/Main/Ok";
constexpr const char* kBriefing = "Mission/Dialog/DialogMission";
constexpr const char* kBriefingStart = "DialogMission/DialogMid/Start";
constexpr const char* kGiftCloses[] = {"DialogDailyGift/Main/Close", "DialogSpecialGift/Main/Close"};
constexpr int kBriefingFrames = 90;  // the briefing's opening motion
constexpr int kStartFrames = 600;    // the loading overlay

// Goes to the map, so that the next mission scene starts its mission afresh.
void toTheMap(Tour& tour) {
    if (tools::GameLink::shownScene() != kMap && tour.game().change(kMap) < 0)
        std::fprintf(stderr, "quillmoor-shots: the map cannot be reached\n");
    tour.game().run(30);
}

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

// The button at the end of `tail` that a tap reaches, if one does.
bool tapButton(Tour& tour, std::string_view tail) {
    for (const auto& seen : tools::tappables())
        if (tools::pathEndsWith(seen.path, tail)) {
            tour.tapAt(seen.middle);
            return true;
        }
    return false;
}

// Starts `mission` as the player does, from its briefing on the map, so that the checklist has its rows; the
// scene it starts in is made busy. False when the mission does not start.
bool startFromBriefing(Tour& tour, int mission) {
    toTheMap(tour);
    // The gifts that greet the player on the map are put away first.
    for (const char* close : kGiftCloses)
        if (tapButton(tour, close)) tour.game().run(kBriefingFrames);
    MapDialogs::clearChecklist(true);
    if (MissionData::READ_XML(mission) != MissionData::ReadResult::Read || !MissionData::targetCommon)
        return false;
    auto root = Object::find("UI Root");
    MapDialogs::openBriefing(root ? root->child(kBriefing) : Handle<Object>(), mission);
    tour.game().run(kBriefingFrames);
    if (!tapButton(tour, kBriefingStart)) return false;
    const std::string scene = DialogMission::startSceneOf(MissionData::targetCommon->startScene);
    for (int n = 0; n < kStartFrames && tools::GameLink::shownScene() != scene; ++n) tour.game().run(1);
    if (tools::GameLink::shownScene() != scene) return false;
    tour.game().makeBusy(scene);
    return true;
}

int result(Tour& tour, int mission, bool won, const char* name) {
    if (!startFromBriefing(tour, mission)) {
        std::fprintf(stderr, "quillmoor-shots: mission %d does not start from its briefing\n", mission);
        return 0;
    }
    stage(won);
    tour.game().run(kCheckFrames);
    int saved = 0;
    if (won) {
        // Every row met: the checklist asks whether to finish now, and its OK ends the mission.
        saved += tour.shot("Finish-now", true) ? 1 : 0;
        if (!tapButton(tour, kFinishNowOk)) {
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
