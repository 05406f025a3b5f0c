#pragma once
// Launch to first frame: the benchmark starts itself again as a fresh process that opens either a bare
// window (clear and show, nothing else) or the whole game, shows one frame and exits; the time from the
// start of the process to its end is the launch. Both run offscreen, so only the program's own cost counts.

#include <filesystem>
#include <string_view>

namespace qm::bench {

class Launch {
  public:
    static constexpr const char* kProbeOption = "--launch-probe";

    // In the started copy: opens what `kind` ("bare" or "game") names, shows a frame; the exit code.
    static int probe(std::string_view kind, const std::filesystem::path& scratch);
    // The median, in ms, over `runs` launches of that kind, taken in turns with the other kind.
    struct Times {
        double bareMs = 0;
        double gameMs = 0;
    };
    static Times measure(const std::filesystem::path& scratch, int runs);
};

}  // namespace qm::bench
