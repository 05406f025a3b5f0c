// quillmoor-bench: draws each benchmark scene offscreen with no frame cap and prints one line for each,
// `NAME frame_ms=… logic_ms=… draws=…`, with median times over N frames each. The cases take turns every few
// frames, so that a machine whose load comes and goes slows them alike.
//
//     quillmoor-bench [--frames N] [--shots DIR] [--launches N] [--no-memory] [CASE...]
//
// The cases: `floor` (bare drawing) and `sprites` (the same as engine objects), then the game's scenes
// `Menu`, `Mission`, `Farm`, `Factory`, `Store` and `Town` at their busiest, each in turns with the floor on
// the game's own display (`floor_beside_game`). After them: the longest frame of a scene change, the launch
// to the first frame against a bare window's (`launch`), and the memory after missions 10 and 50.
// With --shots, each case's first frame is also saved as DIR/NAME.png, to see that the cases draw alike.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchCase.h"
#include "FloorCase.h"
#include "GameRun.h"
#include "Launch.h"
#include "SpritesCase.h"
#include "engine/Engine.h"
#include "platform/Display.h"

namespace {

using namespace qm::bench;

constexpr int kDefaultFrames = 1200;
constexpr int kTurnFrames = 12;   // frames of one case before the next takes its turn
constexpr int kSettleFrames = 2;  // the first frames of a turn, not counted: the driver changes its pictures
constexpr int kLaunches = 5;
const std::vector<std::string> kGameScenes = {"Menu", "Mission", "Farm", "Factory", "Store", "Town"};

bool wants(const std::vector<std::string>& wanted, const std::string& name) {
    return wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Results {
    std::vector<double> frame;
    std::vector<double> logic;
    std::vector<double> prep;
    int draws = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], Launch::kProbeOption) == 0) return Launch::probe(argv[2], argv[3]);
    int frames = kDefaultFrames;
    int launches = kLaunches;
    bool memory = true;
    std::vector<std::string> wanted;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc) {
            shots = argv[++i];
        } else if (std::strcmp(argv[i], "--launches") == 0 && i + 1 < argc) {
            launches = std::max(0, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--no-memory") == 0) {
            memory = false;
        } else {
            wanted.emplace_back(argv[i]);
        }
    }
    std::vector<std::unique_ptr<BenchCase>> cases;
    cases.push_back(std::make_unique<FloorCase>());
    cases.push_back(std::make_unique<SpritesCase>());
    if (!wanted.empty())
        std::erase_if(cases, [&](const auto& c) {
            return std::find(wanted.begin(), wanted.end(), c->name()) == wanted.end();
        });

    std::vector<std::string> scenes;
    for (const auto& scene : kGameScenes)
        if (wants(wanted, scene)) scenes.push_back(scene);
    try {
        {
            qm::DisplayOptions options;
            options.offscreen = true;
            qm::Display display(options);
            for (auto& c : cases) {
                c->setUp(display);
                if (!shots.empty()) c->frame(display, shots + "/" + c->name() + ".png");
            }
            std::vector<Results> results(cases.size());
            const int turns = (frames + kTurnFrames - kSettleFrames - 1) / (kTurnFrames - kSettleFrames);
            for (int turn = 0; turn < turns; ++turn)
                for (size_t i = 0; i < cases.size(); ++i)
                    for (int f = 0; f < kTurnFrames; ++f) {
                        const FrameSample sample = cases[i]->frame(display, {});
                        if (f < kSettleFrames) continue;
                        results[i].frame.push_back(sample.frameMs);
                        results[i].logic.push_back(sample.logicMs);
                        results[i].prep.push_back(sample.prepMs);
                        results[i].draws = sample.draws;
                    }
            for (size_t i = 0; i < cases.size(); ++i) {
                std::printf("%s frame_ms=%.3f logic_ms=%.3f draws=%d\n", cases[i]->name().c_str(),
                            median(results[i].frame), median(results[i].logic), results[i].draws);
                // Not part of the result lines: the work before the driver's, which the machine's load hardly
                // moves.
                std::fprintf(stderr, "%s prep_ms=%.3f\n", cases[i]->name().c_str(), median(results[i].prep));
            }
        }
        cases.clear();
        qm::Engine::shutdown();
        std::fflush(stdout);
        if (!scenes.empty() && !runGameCases({frames, memory, shots}, scenes)) return 1;
        if (launches > 0 && wants(wanted, "launch")) {
            char pattern[] = "/tmp/quillmoor-launch-XXXXXX";
            if (::mkdtemp(pattern) == nullptr) return 1;
            const Launch::Times times = Launch::measure(pattern, launches);
            std::filesystem::remove_all(pattern);
            std::printf("launch bare_ms=%.1f game_ms=%.1f ratio=%.2f\n", times.bareMs, times.gameMs,
                        times.gameMs / times.bareMs);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillmoor-bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
