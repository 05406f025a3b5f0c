// quillmoor-bench: draws each benchmark scene offscreen with no frame cap and prints one line for each,
// `NAME frame_ms=… logic_ms=… draws=…`, with median times over N frames each. The cases take turns every few
// frames, so that a machine whose load comes and goes slows them alike.
//
//     quillmoor-bench [--frames N] [--shots DIR] [CASE...]
//
// With --shots, each case's first frame is also saved as DIR/NAME.png, to see that the cases draw alike.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchCase.h"
#include "FloorCase.h"
#include "SpritesCase.h"
#include "platform/Display.h"

namespace {

using namespace qm::bench;

constexpr int kDefaultFrames = 1200;
constexpr int kTurnFrames = 12;   // frames of one case before the next takes its turn
constexpr int kSettleFrames = 2;  // the first frames of a turn, not counted: the driver changes its pictures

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
    int frames = kDefaultFrames;
    std::vector<std::string> wanted;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc) {
            shots = argv[++i];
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

    try {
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
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillmoor-bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
