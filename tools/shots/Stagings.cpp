#include "shots/Stagings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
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
#include "shell/LoadingScene.h"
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
constexpr std::int32_t kFieldTripMission = 50;
constexpr int kSaturday = 6;
constexpr int kNewItemsMissions[] = {2, 11, 18};
constexpr const char* kBuildings[] = {"StaffHouse",    "SuperMarket", "Multimedia",
                                      "MaketResearch", "Lottery",     "Technology"};
constexpr int kNoteFrames = 5 * 60;
constexpr double kSecondsADay = 24 * 3600.0;
constexpr int kWheelFrames = 8 * 60;  // the spin and the prize growing in
constexpr int kLoadingFrames = 30;    // the overlay shows its progress, the next scene not yet read
constexpr const char* kVillage = "VilageResearch";
constexpr int kHouses = 8;
constexpr int kTalksFrames = (kHouses + 1) * 4 * 60;  // four seconds of talk a house
// Four game days of the clock: every job of the town ends within them.
constexpr int kJobsDoneFrames = 4 * 24 * 60;
constexpr int kResultStepFrames = 60;
constexpr int kTownBackPresses = 3;

struct TownJob {
    const char* building;
    std::array<const char*, 2> taps;
    const char* picture;  // what the last tap opens, pictured before the job is confirmed
    const char* confirm;
};
constexpr TownJob kTownJobs[] = {
    {"Towns/Multimedia", {"PopupMultimedia/Body/Flyer", "PopupMultimedia/Body/Apply"}, nullptr, nullptr},
    {"Towns/Technology",
     {"PopupTechnogy/Body/Icon0", "PopupTechnogy/Body/PanelInfor/Upgrade"},
     nullptr,
     nullptr},
    {"Towns/MaketResearch",
     {"PopupMaketResearch/Body/Items/Item1", "PopupMaketResearch/Body/Apply"},
     nullptr,
     nullptr},
    {"Towns/MaketResearch",
     {"PopupMaketResearch/Body/Form1", "PopupMaketResearch/Body/Apply"},
     "Town-research-confirm",
     "PopupMaketResearch/Body/PanelComfirmApply/Ok"},
};
constexpr std::int32_t kLostMission = 12;
// A mission with every building of the town open and a field whose technology can be raised.
constexpr std::int32_t kTownMission = 48;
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
// scene it starts in is made busy. The new-items popup is pictured as `newItems` when named. False when the
// mission does not start.
bool startFromBriefing(Tour& tour, int mission, const std::string& newItems = {}) {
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
    // What the mission unlocks greets the player over the scene, until it is put away.
    if (!newItems.empty()) {
        tour.game().run(kBriefingFrames);
        tour.shot(newItems, true);
    }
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
    // A loss offers the mission again, and asks first.
    if (!won && tapButton(tour, "TryAgain")) {
        tour.game().run(kResultFrames / 4);
        saved += tour.shot(std::string(name) + "-try-again", true) ? 1 : 0;
        // Cancel leaves for the map.
        tapButton(tour, "DialogConfirm/Main/Cancel");
        toTheMap(tour);
    }
    // Left as the player leaves it, so that the next mission meets a fresh one with the clock running.
    if (auto shown = Object::find("DialogResult")) shown->destroy();
    Time::setScale(1.0f);
    tour.game().run(2);
    return saved;
}

// The town's result popup on the screen, if one shows.
Handle<TownResultPopup> shownResult() {
    for (const auto& body : tools::objectsAt(TownResultPopup::kBody)) {
        auto holder = body->parent();
        auto popup = holder ? holder->get<TownResultPopup>() : Handle<TownResultPopup>();
        if (popup && popup->shown()) return popup;
    }
    return {};
}

bool resultShown() {
    return static_cast<bool>(shownResult());
}

// Runs the clock for up to `frames`, picturing each job's result as the town shows it and closing it with
// its own button; `pictured` holds the names taken.
int shootTownResults(Tour& tour, int frames, std::map<std::string, int>& pictured) {
    int saved = 0;
    int ran = 0;
    do {
        tour.game().run(kResultStepFrames);
        ran += kResultStepFrames;
        auto popup = shownResult();
        if (!popup) continue;
        // A kind's second result (the research asked again) is pictured beside the first.
        std::string name = "Town-result-" + popup->object().name();
        if (const int times = ++pictured[name]; times > 1) name += "-" + std::to_string(times);
        saved += tour.shot(name, true) ? 1 : 0;
        if (!tapButton(tour, popup->object().name() + "/Body/Close")) popup->Close_Click();
        tour.game().run(kResultStepFrames);
    } while (ran < frames);
    return saved;
}

// The field trip of market research, from the town to the village, where the player picks the houses to
// talk to; the picture shows what the villagers said.
int fieldTrip(Tour& tour) {
    if (!startFromBriefing(tour, kFieldTripMission)) return 0;
    tour.game().change("Town");
    tour.game().run(kBriefingFrames);
    const bool asked = tapButton(tour, "Towns/MaketResearch") &&
                       tapButton(tour, "PopupMaketResearch/Body/Form2") &&
                       tapButton(tour, "PopupMaketResearch/Body/Apply");
    for (int n = 0; n < kStartFrames && tools::GameLink::shownScene() != kVillage; ++n) tour.game().run(1);
    if (!asked || tools::GameLink::shownScene() != kVillage) {
        std::fprintf(stderr, "quillmoor-shots: the field trip does not reach the village\n");
        return 0;
    }
    int saved = tour.shot("Village-trip", true) ? 1 : 0;
    for (int house = 0; house < kHouses; ++house) tapButton(tour, "PanelHouse/House" + std::to_string(house));
    saved += tour.shot("Village-talks", true) ? 1 : 0;
    tour.game().run(kTalksFrames);
    saved += tour.shot("Village-finds", true) ? 1 : 0;
    return saved;
}

// A busy factory's machine has its queue full: a product asked of it more gets a note.
int factoryNotes(Tour& tour) {
    toTheMap(tour);
    tour.game().change("Factory", bench::GameBench::kBusyMission);
    tour.game().makeBusy("Factory");
    tour.game().run(kBriefingFrames);
    if (!tapButton(tour, "Machine1") || !tapButton(tour, "Machine1/buttonView/Back0/Button")) {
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
    tour.game().run(kBriefingFrames);
    if (tapButton(tour, "DialogDailyGift/Main/Close")) tour.game().run(kBriefingFrames);
    int saved = tour.shot("Mission-weekend-gift", true) ? 1 : 0;
    if (tapButton(tour, "DialogSpecialGift/Main/ButtonGet"))
        saved += tour.shot("Mission-weekend-gift-got", true) ? 1 : 0;
    tapButton(tour, "DialogSpecialGift/Main/Close");
    return saved;
}

// A purchase short of dollars offers diamonds for them; then the lucky wheel's prize.
int dollarExchange(Tour& tour) {
    if (!startFromBriefing(tour, kTownMission)) {
        std::fprintf(stderr, "quillmoor-shots: mission %d does not start from its briefing\n", kTownMission);
        return 0;
    }
    tour.game().change("Town");
    tour.game().run(kBriefingFrames);
    CommonObjectScript::dollar = 0;
    tapButton(tour, "Towns/Multimedia") && tapButton(tour, "PopupMultimedia/Body/Flyer") &&
        tapButton(tour, "PopupMultimedia/Body/Apply");
    int saved = tour.shot("Town-dollar-exchange", true) ? 1 : 0;
    tapButton(tour, "PanelChangeDolar/Main/Cancel");
    // The lucky wheel turns for a while before it shows what it gave.
    if (tapButton(tour, "Towns/Lottery") && tapButton(tour, "PopupLottery/Body/Spin")) {
        tour.game().run(kWheelFrames);
        saved += tour.shot("Town-lottery-award", true) ? 1 : 0;
        tapButton(tour, "PopupLottery/Body/Award");
        tour.game().run(kWheelFrames / 2);
        saved += tour.shot("Town-lottery-collected", true) ? 1 : 0;
    }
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
    if (!startFromBriefing(tour, kTownMission)) {
        std::fprintf(stderr, "quillmoor-shots: mission %d does not start from its briefing\n", kTownMission);
        return 0;
    }
    tour.game().change("Town");
    tour.game().run(kBriefingFrames);
    int saved = 0;
    std::map<std::string, int> pictured;
    // Each kind of job started as the player starts it: the building, a choice in its popup, the button that
    // pays. The specialist's research ends at once; the second research asks first, for it replaces the
    // result of the first.
    for (const TownJob& job : kTownJobs) {
        bool started = tapButton(tour, job.building);
        for (const char* tap : job.taps) started = started && (tap == nullptr || tapButton(tour, tap));
        if (job.picture) saved += tour.shot(job.picture, true) ? 1 : 0;
        if (job.confirm) started = started && tapButton(tour, job.confirm);
        if (!started)
            std::fprintf(stderr, "quillmoor-shots: the town job of %s does not start\n", job.building);
        for (int n = 0; n < kTownBackPresses && CommonObjectScript::isViewPoppup && !resultShown(); ++n)
            tour.pressBack();
        saved += shootTownResults(tour, 0, pictured);
    }
    saved += tour.shot("Town-jobs", true) ? 1 : 0;
    saved += shootTownResults(tour, kJobsDoneFrames, pictured);
    return saved + fieldTrip(tour);
}

int Stagings::popups(Tour& tour) {
    int saved = factoryNotes(tour);
    saved += weekendGift(tour);
    // What a mission unlocks greets the player at its start: staff and a building, a research form.
    for (const int mission : kNewItemsMissions)
        if (startFromBriefing(tour, mission, "NewItems-" + std::to_string(mission))) ++saved;
    saved += dollarExchange(tour);
    // The title's back key asks whether to leave the game.
    toTheMap(tour);
    tour.game().change("Menu");
    tour.game().run(kBriefingFrames);
    tour.pressBack();
    saved += tour.shot("Menu-quit", true) ? 1 : 0;
    tapButton(tour, "NativeDialog/Question/Main/Cancel");
    // The loading cover that the title's play button raises before the map.
    LoadingScene::ShowLoadingScene(kMap, false);
    tour.game().run(kLoadingFrames);
    saved += tour.shot("Loading", true) ? 1 : 0;
    toTheMap(tour);
    return saved;
}

int Stagings::lockedNotes(Tour& tour) {
    int saved = 0;
    for (const char* building : kBuildings) {
        if (!tapButton(tour, std::string("Towns/") + building)) continue;
        saved += tour.shot(std::string("Locked-Town-note-") + building, true) ? 1 : 0;
        // One note at a time: the next waits for this one to go.
        for (int n = 0;
             n < kNoteFrames && !tools::objectsAt("Towns/" + std::string(building) + "/PanelNote").empty();
             ++n)
            tour.game().run(1);
    }
    return saved;
}

}  // namespace qm::shots
