/*
 * Times whole launches by starting this same program again as a child process and waiting for it
 * to end. measure runs in the parent and alternates bare and game launches; probe runs in the
 * child and shows one frame. The exit code is the link between them: anything but 0 makes the
 * parent throw, so a failed launch is never counted as a time.
 */
#include "Launch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameBench.h"
#include "app/Game.h"
#include "platform/Display.h"

namespace qm::bench {
namespace {

double launchOnce(std::string_view kind, const std::filesystem::path& scratch) {
    // Started before the fork, so the time covers process creation, loading the program and its
    // exit.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a launch probe");
    if (child == 0) {
        const std::string self = "/proc/self/exe";
        // A string_view need not end in a null character, which execl requires, hence the copy.
        const std::string what(kind);
        ::execl(self.c_str(), "quillmoor-bench", Launch::kProbeOption, what.c_str(), scratch.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // This also catches a failed exec, where the child ends with 127, and a child killed by a
    // signal.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the " + std::string(kind) + " launch probe failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value, so measure must be asked for one run or more.
double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

int Launch::probe(std::string_view kind, const std::filesystem::path& scratch) {
    if (kind == "bare") {
        DisplayOptions options;
        options.offscreen = true;
        Display display(options);
        display.clear({0.0f, 0.0f, 0.0f});
        display.finish();
        display.present();
        return 0;
    }
    const auto begun = std::chrono::steady_clock::now();
    GameBench game;
    // Code 1 reaches the parent as a failed probe.
    if (!game.start(scratch)) return 1;
    const auto started = std::chrono::steady_clock::now();
    game.frame();
    using Ms = std::chrono::duration<double, std::milli>;
    // Where the game's own part of the launch goes: its start-up, then its first frame.
    std::fprintf(stderr, "launch start_ms=%.1f first_frame_ms=%.1f\n", Ms(started - begun).count(),
                 Ms(std::chrono::steady_clock::now() - started).count());
    // The first frame is on the screen: the launch is over, and how the game ends is not part of it.
    ::_exit(0);
}

Launch::Times Launch::measure(const std::filesystem::path& scratch, int runs) {
    std::vector<double> bare, game;
    for (int n = 0; n < runs; ++n) {
        // Each launch gets a folder of its own, so no game launch starts on the user data left by
        // an earlier one.
        bare.push_back(launchOnce("bare", scratch / ("bare-" + std::to_string(n))));
        game.push_back(launchOnce("game", scratch / ("game-" + std::to_string(n))));
    }
    return {median(bare), median(game)};
}

}  // namespace qm::bench
