/*
 * Drives the running game through taps on its own buttons until a wanted screen shows. Starting a
 * mission chains the other steps: reach the map, close the gifts, read the mission, open its
 * briefing, tap Start and wait for the scene. An unread mission, a Start button out of reach or a
 * scene that does not show in time ends that chain with false.
 */
#include "shots/StageSteps.h"

#include <cstdio>

#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Object.h"
#include "missions/DialogMission.h"
#include "missions/MapDialogs.h"
#include "missions/MissionData.h"
#include "missions/data/TargetCommon.h"
#include "shots/Tour.h"

namespace qm::shots {
namespace {

using Assets::Scripts::Common::MissionData;

constexpr const char* kBriefing = "Mission/Dialog/DialogMission";
constexpr const char* kBriefingStart = "DialogMission/DialogMid/Start";
constexpr const char* kGiftCloses[] = {"DialogDailyGift/Main/Close", "DialogSpecialGift/Main/Close"};
constexpr int kSettleFrames = 30;

}  // namespace

void StageSteps::toTheMap(Tour& tour) {
    if (tools::GameLink::shownScene() != kMap && tour.game().change(kMap) < 0)
        std::fprintf(stderr, "quillmoor-shots: the map cannot be reached\n");
    // A failed change is only printed and these frames still run, so the caller is not told that
    // the map is missing.
    tour.game().run(kSettleFrames);
}

bool StageSteps::tap(Tour& tour, std::string_view tail) {
    for (const auto& seen : tools::tappables())
        if (tools::pathEndsWith(seen.path, tail)) {
            tour.tapAt(seen.middle);
            return true;
        }
    return false;
}

bool StageSteps::waitFor(Tour& tour, const std::string& scene) {
    // The scene is checked before each frame, so one already showing costs no frames.
    for (int n = 0; n < kLoadFrames && tools::GameLink::shownScene() != scene; ++n) tour.game().run(1);
    return tools::GameLink::shownScene() == scene;
}

bool StageSteps::startFromBriefing(Tour& tour, int mission, const std::string& newItems) {
    toTheMap(tour);
    // The gifts that greet the player on the map are put away first.
    for (const char* close : kGiftCloses)
        if (tap(tour, close)) tour.game().run(kOpenFrames);
    MapDialogs::clearChecklist(true);
    // The null check also covers the start scene's lookup further down.
    if (MissionData::READ_XML(mission) != MissionData::ReadResult::Read || !MissionData::targetCommon)
        return false;
    auto root = Object::find("UI Root");
    MapDialogs::openBriefing(root ? root->child(kBriefing) : Handle<Object>(), mission);
    tour.game().run(kOpenFrames);
    if (!tap(tour, kBriefingStart)) return false;
    const std::string scene = DialogMission::startSceneOf(MissionData::targetCommon->startScene);
    if (!waitFor(tour, scene)) return false;
    // What the mission unlocks greets the player over the scene, until it is put away.
    if (!newItems.empty()) {
        // Lets the popup finish its opening motion before the picture is taken.
        tour.game().run(kOpenFrames);
        tour.shot(newItems, true);
    }
    tour.game().makeBusy(scene);
    return true;
}

}  // namespace qm::shots
