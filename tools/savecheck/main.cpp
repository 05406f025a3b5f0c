// quillmoor-savecheck: kills the game's save at random moments, damages saves and fills the disk, and checks
// that every relaunch finds the state of one whole frame with no diamond or star lost or doubled.
//
//     quillmoor-savecheck [--kills N] [--damage N] [--full N] [--seed N] [--folder DIR]
//
// Prints one line per trial; exits 0 when nothing went wrong, 1 otherwise.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "Trials.h"
#include "Writer.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

struct Counts {
    int kills = 1000;
    int damage = 300;
    int full = 100;
    std::uint64_t seed = 1;
    fs::path folder;
};

bool parse(int argc, char** argv, Counts& counts) {
    for (int n = 1; n + 1 < argc; n += 2) {
        const std::string_view name = argv[n];
        const char* value = argv[n + 1];
        if (name == "--kills")
            counts.kills = std::atoi(value);
        else if (name == "--damage")
            counts.damage = std::atoi(value);
        else if (name == "--full")
            counts.full = std::atoi(value);
        else if (name == "--seed")
            counts.seed = std::strtoull(value, nullptr, 10);
        else if (name == "--folder")
            counts.folder = value;
        else
            return false;
    }
    return argc % 2 == 1;
}

bool report(const savecheck::Outcome& outcome) {
    std::printf("%s rounds=%d frames_saved=%lld faults=%d\n", outcome.name.c_str(), outcome.rounds,
                static_cast<long long>(outcome.framesSaved), outcome.faultCount);
    for (const auto& line : outcome.faults) std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
    return outcome.faultCount == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--writer") return savecheck::runWriter(argv[2]);
    Counts counts;
    if (!parse(argc, argv, counts)) {
        std::fprintf(stderr, "usage: %s [--kills N] [--damage N] [--full N] [--seed N] [--folder DIR]\n",
                     argv[0]);
        return 2;
    }
    fs::path scratch = counts.folder;
    const bool own = scratch.empty();
    if (own) {
        std::string pattern = (fs::temp_directory_path() / "quillmoor-savecheck-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return 2;
        scratch = pattern;
    }
    // Damaged files are meant here: their log lines are expected, and only the counts below decide.
    qm::log::setWatcher({});
    bool good = true;
    try {
        savecheck::Trials trials(fs::read_symlink("/proc/self/exe"), scratch, counts.seed);
        // Every trial runs and reports, in this order, whatever the one before found.
        const bool killsHeld = report(trials.kills(counts.kills));
        const bool damageHeld = report(trials.damage(counts.damage));
        const bool fullHeld = report(trials.fullDisk(counts.full));
        good = killsHeld && damageHeld && fullHeld;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillmoor-savecheck: %s\n", failure.what());
        good = false;
    }
    if (own) fs::remove_all(scratch);
    return good ? 0 : 1;
}
