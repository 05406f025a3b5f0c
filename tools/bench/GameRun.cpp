/*
 * Runs the real game through a list of scenes and prints timing lines to stdout, with errors and
 * per-scene memory on stderr. For each scene it changes to it, makes it busy, lets it settle, then
 * alternates short bursts of floor frames and game frames on one display. Floor samples from all
 * scenes gather in one series, printed after the last scene. The optional memory run comes last,
 * while the game is still open.
 */
#include "GameRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "FloorCase.h"
#include "GameBench.h"
#include "app/Game.h"
#include "missions/DialogMission.h"
#include "missions/MissionData.h"
#include "platform/Display.h"
#include "shell/VariableSystem.h"

namespace qm::bench {
namespace {

using Assets::Scripts::Common::MissionData;

// Of the 12 frames in a turn the first 2 are dropped, since they follow a switch between floor and
// game; 10 are counted.
constexpr int kTurnFrames = 12;
constexpr int kSettleFrames = 2;
constexpr int kBusySettleFrames = 120;
constexpr int kMissionFrames = 120;
constexpr int kMissions = 50;
constexpr int kEarlyMission = 10;
constexpr double kKibPerMib = 1024.0;

// Works on a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMib(const std::string& field) {
    // The kernel writes these lines in kB, and stod skips the blanks before the number and stops
    // at the unit: "VmRSS:  204800 kB" gives 200.0. A field that is not found gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / kKibPerMib;
    }
    return 0.0;
}

// Samples behind one printed line. Times are reduced to medians, while draws keeps just the last
// frame's count.
struct Series {
    std::vector<double> frame, logic;
    int draws = 0;
    void add(const FrameSample& sample) {
        frame.push_back(sample.frameMs);
        logic.push_back(sample.logicMs);
        draws = sample.draws;
    }
    void print(const std::string& name) const {
        std::printf("%s frame_ms=%.3f logic_ms=%.3f draws=%d\n", name.c_str(), median(frame), median(logic),
                    draws);
        std::fflush(stdout);
    }
};

// Gives the name back for a scene that is played within a mission and an empty string for others;
// the caller tests only for emptiness.
std::string missionScene(const std::string& scene) {
    return scene == "Farm" || scene == "Factory" || scene == "Store" || scene == "Town" ? scene : "";
}

// Plays each mission's first scene for a while and goes back to the map, as a long session does.
void measureMemory(GameBench& game) {
    // Either figure stays 0 when its mission's data cannot be read, as that mission is skipped.
    // Without an early figure the growth is printed as 0, which avoids dividing by zero.
    double early = 0, late = 0;
    for (int mission = 1; mission <= kMissions; ++mission) {
        VariableSystem::mission = mission;
        if (MissionData::READ_XML(mission) != MissionData::ReadResult::Read) continue;
        // The start scene comes from targetCommon, so the mission has to be read before this call,
        // even though change reads it again.
        game.change(DialogMission::startSceneOf(MissionData::targetCommon->startScene), mission);
        game.run(kMissionFrames);
        game.change("Mission");
        // Both readings are taken after the change back to the map, so they compare like with like
        // rather than two different mission scenes.
        if (mission == kEarlyMission) early = statusMib("VmRSS");
        if (mission == kMissions) late = statusMib("VmRSS");
    }
    std::printf(
        "memory peak_mib=%.1f after_mission_%d_mib=%.1f after_mission_%d_mib=%.1f growth_percent=%.2f\n",
        statusMib("VmHWM"), kEarlyMission, early, kMissions, late,
        early > 0 ? 100.0 * (late / early - 1) : 0);
    std::fflush(stdout);
}

}  // namespace

bool runGameCases(const GameRunOptions& options, const std::vector<std::string>& scenes) {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quillmoor-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return false;
    GameBench game;
    if (!game.start(pattern)) return false;
    Display& display = *app::display();
    FloorCase floor;
    // The floor draws on the game's display, so it can be set up only after the game has started.
    floor.setUp(display);
    Series floorSeries;
    double longestChange = 0;
    std::string longestScene;
    bool good = true;
    for (const std::string& scene : scenes) {
        const bool inMission = !missionScene(scene).empty();
        const double change = game.change(scene, inMission ? GameBench::kBusyMission : 0);
        if (change < 0) {
            std::fprintf(stderr, "quillmoor-bench: the scene %s did not arrive\n", scene.c_str());
            good = false;
            continue;
        }
        // The first arrival at the title is the start-up, reported on its own.
        const bool startUp = &scene == &scenes.front() && scene == "Menu";
        // Start-up is kept out of the longest change, as it would otherwise hide the slowest real
        // scene change.
        if (!startUp && change > longestChange) {
            longestChange = change;
            longestScene = scene;
        }
        game.makeBusy(scene);
        game.run(kBusySettleFrames);
        if (!options.shots.empty()) game.frame(options.shots + "/" + scene + ".png");
        Series series;
        // Rounds up to whole turns of 10 counted frames: 600 frames give 609 / 10 = 60 turns, 605
        // give 614 / 10 = 61.
        const int turns = (options.frames + kTurnFrames - kSettleFrames - 1) / (kTurnFrames - kSettleFrames);
        for (int turn = 0; turn < turns; ++turn) {
            // Taking turns spreads slow drifts in the machine's speed over both series, so the
            // floor stays a fair measure beside the game.
            for (int f = 0; f < kTurnFrames; ++f) {
                const FrameSample sample = floor.frame(display, {});
                if (f >= kSettleFrames) floorSeries.add(sample);
            }
            for (int f = 0; f < kTurnFrames; ++f) {
                const FrameSample sample = game.frame();
                if (f >= kSettleFrames) series.add(sample);
            }
        }
        series.print(scene);
        std::fprintf(stderr, "%s rss_mib=%.1f\n", scene.c_str(), statusMib("VmRSS"));
    }
    floorSeries.print("floor_beside_game");
    std::printf("scene_change longest_frame_ms=%.3f scene=%s start_up_longest_frame_ms=%.3f\n", longestChange,
                longestScene.c_str(), game.startUpMs());
    std::fflush(stdout);
    if (options.memory) measureMemory(game);
    game.close();
    // The user folder lies in here, so it goes only after the game has closed.
    std::filesystem::remove_all(pattern);
    return good;
}

}  // namespace qm::bench
