// quillmoor-fuzz: feeds damaged inputs, made from good ones, to the readers of the save, the stored texts,
// the mission files, the data tables and the score server's replies, for a given time each. Built in the
// sanitizer build it finds what they read out of bounds; an error that a reader reports is an answer.
//
//     quillmoor-fuzz [TARGET...] [--seconds N] [--seed N] [--crashes DIR]
//
// Prints one line per target. A crash writes the input that caused it to DIR/crash-TARGET.bin first.
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cxxabi.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Mutator.h"
#include "Targets.h"
#include "engine/ResourcePaths.h"
#include "engine/Runtime.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

namespace fs = std::filesystem;

// What a crash handler writes out: plain buffers, as only async-signal-safe calls may touch them.
const std::string* current = nullptr;
char crashFile[4096] = {};

void keepCrashingInput() {
    if (!current || crashFile[0] == 0) return;
    const int fd = ::open(crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    (void)!::write(fd, current->data(), current->size());
    ::close(fd);
}

void onSignal(int signal) {
    keepCrashingInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

struct Thrown {
    long count = 0;
    std::string first;
};

std::string typeName(const std::exception& error) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(error).name();
    std::free(readable);
    return name;
}

struct Run {
    std::vector<std::string> targets;
    double seconds = 10;
    std::uint64_t seed = 1;
    fs::path crashes = ".";
};

bool parse(int argc, char** argv, Run& run) {
    for (int n = 1; n < argc; ++n) {
        const std::string_view word = argv[n];
        if (word.rfind("--", 0) != 0) {
            run.targets.emplace_back(word);
            continue;
        }
        if (n + 1 >= argc) return false;
        const char* value = argv[++n];
        if (word == "--seconds")
            run.seconds = std::atof(value);
        else if (word == "--seed")
            run.seed = std::strtoull(value, nullptr, 10);
        else if (word == "--crashes")
            run.crashes = value;
        else
            return false;
    }
    return run.seconds > 0;
}

void fuzzOne(const fuzz::Target& target, const Run& run) {
    std::snprintf(crashFile, sizeof crashFile, "%s",
                  (run.crashes / ("crash-" + target.name + ".bin")).c_str());
    fuzz::Mutator mutator(target.seeds, run.seed);
    std::map<std::string, Thrown> escaped;  // the errors a reader reported by throwing, by their type
    long runs = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(run.seconds);
    while (std::chrono::steady_clock::now() < end) {
        for (int batch = 0; batch < 64; ++batch, ++runs) {
            const std::string input = mutator.next();
            current = &input;
            try {
                target.feed(input);
            } catch (const std::exception& error) {
                auto& seen = escaped[typeName(error)];
                if (seen.count++ == 0) seen.first = error.what();
            }
            current = nullptr;
        }
    }
    long thrown = 0;
    for (const auto& [type, seen] : escaped) thrown += seen.count;
    std::printf("%s runs=%ld seconds=%.0f seeds=%zu thrown=%ld crashes=0\n", target.name.c_str(), runs,
                run.seconds, target.seeds.size(), thrown);
    for (const auto& [type, seen] : escaped)
        std::printf("  thrown %ld x %s, first: %.160s\n", seen.count, type.c_str(), seen.first.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    if (!parse(argc, argv, run)) {
        std::fprintf(stderr, "usage: %s [TARGET...] [--seconds N] [--seed N] [--crashes DIR]\n", argv[0]);
        return 2;
    }
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, onSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(keepCrashingInput);
#endif
    // Every damaged input is logged by its reader; millions of such lines would drown the report.
    spdlog::set_level(spdlog::level::off);
    std::string pattern = (fs::temp_directory_path() / "quillmoor-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 2;
    const fs::path scratch = pattern;
    fs::create_directories(scratch / "overlay");
    fs::create_directories(scratch / "user");
    const fs::path assets = qm::ResourcePaths::besideExecutable();
    qm::Runtime::open(assets, scratch / "overlay", scratch / "user");
    spdlog::set_level(spdlog::level::off);

    int unknown = 0;
    for (const fuzz::Target& target : fuzz::makeTargets(assets, scratch / "overlay")) {
        bool chosen = run.targets.empty();
        for (const auto& name : run.targets) chosen = chosen || name == target.name;
        if (chosen) fuzzOne(target, run);
    }
    for (const auto& name : run.targets) {
        bool known = false;
        for (const char* each : {"save", "texts", "mission", "tables", "replies"})
            known = known || name == each;
        if (!known) {
            std::fprintf(stderr, "quillmoor-fuzz: no target %s\n", name.c_str());
            ++unknown;
        }
    }
    qm::Runtime::close();
    fs::remove_all(scratch);
    return unknown == 0 ? 0 : 2;
}
