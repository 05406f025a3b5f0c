// quillmoor-shots: saves a picture of every scene of the game, of every dialog and popup that taps reach from
// it (nested a few taps deep), of every tutorial step, of a mission's result won and lost and of the town's
// job results, in English and in Vietnamese, for looking through them as a new player would. A second run
// in each language starts from a new player's save, for the locked states of the map and the areas.
//
//     quillmoor-shots OUT_DIR [SCENE...]
//
// Pictures go to OUT_DIR/English and OUT_DIR/Vietnamese; those of the new player's save begin with
// "Locked-". Naming scenes limits the tour to them (and to the staged screens named "Tutorials", "Results",
// "TownResults" and "Popups"), without the new player's run. Each run is a fresh copy of the program; two run
// at a time.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "shots/Stagings.h"
#include "shots/Tour.h"
#include "shots/TownStagings.h"

namespace {

namespace fs = std::filesystem;

// The staged screens, named like scenes: every tutorial, a result won and lost, the town's job results.
constexpr const char* kTutorials = "Tutorials";
constexpr const char* kResults = "Results";
constexpr const char* kTownResults = "TownResults";
constexpr const char* kPopups = "Popups";
const std::vector<std::string> kScenes = {"Menu",   "Mission",    "Farm",           "Factory",
                                          "Store",  "Town",       "VilageResearch", kTutorials,
                                          kResults, kTownResults, kPopups};
// The new player's save: the map with one mission open, the areas with their slots and houses locked.
const std::vector<std::string> kLockedScenes = {"Mission", "Farm", "Factory", "Store", "Town"};
constexpr int kLockedMission = 1;
constexpr const char* kMap = "Mission";
const std::vector<std::string> kLanguages = {"English", "Vietnamese"};
constexpr const char* kLanguageOption = "--language";
constexpr const char* kLockedOption = "--locked";
constexpr int kAtOnce = 2;

// Each area is visited from the map, so that its mission starts afresh: what the taps in the area before did
// (days run out, a result shown) is left behind.
void fromTheMap(qm::bench::GameBench& game, const std::string& scene) {
    if (scene == kMap || scene == "Menu") return;
    game.change(kMap);
}

int tourOneLanguage(const std::string& language, bool locked, const fs::path& out,
                    const std::vector<std::string>& scenes) {
    char pattern[] = "/tmp/quillmoor-shots-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    qm::bench::GameBench game;
    if (!game.start(pattern, language, !locked)) return 1;
    qm::shots::Tour tour(game, out / language);
    if (locked) {
        for (const auto& scene : kLockedScenes) {
            fromTheMap(game, scene);
            tour.visit(scene, "Locked-" + scene, kLockedMission);
            if (scene == "Town") qm::shots::TownStagings::lockedNotes(tour);
        }
    } else {
        for (const auto& scene : scenes) {
            if (scene == kTutorials)
                qm::shots::Stagings::tutorials(tour);
            else if (scene == kResults)
                qm::shots::Stagings::results(tour);
            else if (scene == kTownResults)
                qm::shots::TownStagings::results(tour);
            else if (scene == kPopups)
                qm::shots::Stagings::popups(tour);
            else {
                fromTheMap(game, scene);
                tour.visit(scene);
            }
        }
    }
    game.close();
    fs::remove_all(pattern);
    std::printf("%s%s pictures=%d in %s\n", language.c_str(), locked ? " (new player)" : "", tour.saved(),
                (out / language).c_str());
    return 0;
}

pid_t startRun(char** argv, int argc, const std::string& language, bool locked, const fs::path& out) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child != 0) return child;
    std::vector<char*> args = {argv[0], const_cast<char*>(kLanguageOption),
                               const_cast<char*>(language.c_str())};
    if (locked) args.push_back(const_cast<char*>(kLockedOption));
    args.push_back(const_cast<char*>(out.c_str()));
    for (int n = 2; n < argc; ++n) args.push_back(argv[n]);
    args.push_back(nullptr);
    ::execv("/proc/self/exe", args.data());
    ::_exit(127);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [SCENE...]\n", argv[0]);
        return 2;
    }
    if (argc >= 4 && std::string(argv[1]) == kLanguageOption) {
        int next = 3;
        const bool locked = std::string(argv[next]) == kLockedOption;
        if (locked) ++next;
        if (next >= argc) return 2;
        std::vector<std::string> scenes(argv + next + 1, argv + argc);
        return tourOneLanguage(argv[2], locked, argv[next], scenes.empty() ? kScenes : scenes);
    }
    const fs::path out = fs::absolute(argv[1]);
    struct Run {
        std::string language;
        bool locked;
    };
    std::vector<Run> runs;
    for (const auto& language : kLanguages) {
        runs.push_back({language, false});
        if (argc == 2) runs.push_back({language, true});
    }
    int failed = 0;
    int running = 0;
    for (const Run& run : runs) {
        if (running == kAtOnce) {
            int status = 0;
            ::wait(&status);
            --running;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
        startRun(argv, argc, run.language, run.locked, out);
        ++running;
    }
    for (; running > 0; --running) {
        int status = 0;
        ::wait(&status);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
