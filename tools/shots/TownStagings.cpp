#include "shots/TownStagings.h"

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "common/Screen.h"
#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "shots/StageSteps.h"
#include "shots/Tour.h"
#include "town/TownResultPopup.h"

namespace qm::shots {
namespace {

using Steps = StageSteps;

// A mission with every building of the town open and a field whose technology can be raised.
constexpr int kTownMission = 48;
constexpr int kFieldTripMission = 50;
constexpr const char* kVillage = "VilageResearch";
constexpr int kHouses = 8;
constexpr int kTalksFrames = (kHouses + 1) * 4 * 60;  // four seconds of talk a house
// Four game days of the clock: every job of the town ends within them.
constexpr int kJobsDoneFrames = 4 * 24 * 60;
constexpr int kResultStepFrames = 60;
constexpr int kBackPresses = 3;
constexpr int kWheelFrames = 8 * 60;  // the spin and the prize growing in
constexpr const char* kBuildings[] = {"StaffHouse",    "SuperMarket", "Multimedia",
                                      "MaketResearch", "Lottery",     "Technology"};
constexpr int kNoteFrames = 5 * 60;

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

// The town of `mission`, started from its briefing.
bool toTheTown(Tour& tour, int mission) {
    if (!Steps::startFromBriefing(tour, mission)) {
        std::fprintf(stderr, "quillmoor-shots: mission %d does not start from its briefing\n", mission);
        return false;
    }
    tour.game().change("Town");
    tour.game().run(Steps::kOpenFrames);
    return true;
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
        if (!Steps::tap(tour, popup->object().name() + "/Body/Close")) popup->Close_Click();
        tour.game().run(kResultStepFrames);
    } while (ran < frames);
    return saved;
}

// The field trip of market research, from the town to the village, where the player picks the houses to
// talk to; the picture shows what the villagers said.
int fieldTrip(Tour& tour) {
    if (!toTheTown(tour, kFieldTripMission)) return 0;
    const bool asked = Steps::tap(tour, "Towns/MaketResearch") &&
                       Steps::tap(tour, "PopupMaketResearch/Body/Form2") &&
                       Steps::tap(tour, "PopupMaketResearch/Body/Apply");
    if (!asked || !Steps::waitFor(tour, kVillage)) {
        std::fprintf(stderr, "quillmoor-shots: the field trip does not reach the village\n");
        return 0;
    }
    int saved = tour.shot("Village-trip", true) ? 1 : 0;
    for (int house = 0; house < kHouses; ++house)
        Steps::tap(tour, "PanelHouse/House" + std::to_string(house));
    saved += tour.shot("Village-talks", true) ? 1 : 0;
    tour.game().run(kTalksFrames);
    saved += tour.shot("Village-finds", true) ? 1 : 0;
    return saved;
}

}  // namespace

int TownStagings::dollarExchange(Tour& tour) {
    if (!toTheTown(tour, kTownMission)) return 0;
    CommonObjectScript::dollar = 0;
    if (!Steps::tap(tour, "Towns/Multimedia") || !Steps::tap(tour, "PopupMultimedia/Body/Flyer") ||
        !Steps::tap(tour, "PopupMultimedia/Body/Apply"))
        std::fprintf(stderr, "quillmoor-shots: the advertising popup cannot be had\n");
    int saved = tour.shot("Town-dollar-exchange", true) ? 1 : 0;
    Steps::tap(tour, "PanelChangeDolar/Main/Cancel");
    // The lucky wheel turns for a while before it shows what it gave.
    if (Steps::tap(tour, "Towns/Lottery") && Steps::tap(tour, "PopupLottery/Body/Spin")) {
        tour.game().run(kWheelFrames);
        saved += tour.shot("Town-lottery-award", true) ? 1 : 0;
        Steps::tap(tour, "PopupLottery/Body/Award");
        tour.game().run(kWheelFrames / 2);
        saved += tour.shot("Town-lottery-collected", true) ? 1 : 0;
    }
    return saved;
}

int TownStagings::results(Tour& tour) {
    if (!toTheTown(tour, kTownMission)) return 0;
    int saved = 0;
    std::map<std::string, int> pictured;
    // Each kind of job started as the player starts it: the building, a choice in its popup, the button that
    // pays. The specialist's research ends at once; the second research asks first, for it replaces the
    // result of the first.
    for (const TownJob& job : kTownJobs) {
        bool started = Steps::tap(tour, job.building);
        for (const char* tap : job.taps) started = started && (tap == nullptr || Steps::tap(tour, tap));
        if (job.picture) saved += tour.shot(job.picture, true) ? 1 : 0;
        if (job.confirm) started = started && Steps::tap(tour, job.confirm);
        if (!started)
            std::fprintf(stderr, "quillmoor-shots: the town job of %s does not start\n", job.building);
        for (int n = 0; n < kBackPresses && CommonObjectScript::isViewPoppup && !resultShown(); ++n)
            tour.pressBack();
        saved += shootTownResults(tour, 0, pictured);
    }
    saved += tour.shot("Town-jobs", true) ? 1 : 0;
    saved += shootTownResults(tour, kJobsDoneFrames, pictured);
    return saved + fieldTrip(tour);
}

int TownStagings::lockedNotes(Tour& tour) {
    int saved = 0;
    for (const char* building : kBuildings) {
        if (!Steps::tap(tour, std::string("Towns/") + building)) continue;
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
