// quillmoor-shots: saves a picture of every scene of the game, and of whatever one tap on any of its buttons
// opens, in English and in Vietnamese, for looking through them as a new player would.
//
//     quillmoor-shots OUT_DIR [SCENE...]
//
// Pictures go to OUT_DIR/English and OUT_DIR/Vietnamese. Each language runs in a fresh copy of the program.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "shots/Tour.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kScenes = {"Menu",  "Mission", "Farm",          "Factory",
                                          "Store", "Town",    "VilageResearch"};
const std::vector<std::string> kLanguages = {"English", "Vietnamese"};
constexpr const char* kLanguageOption = "--language";

int tourOneLanguage(const std::string& language, const fs::path& out,
                    const std::vector<std::string>& scenes) {
    char pattern[] = "/tmp/quillmoor-shots-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    qm::bench::GameBench game;
    if (!game.start(pattern, language)) return 1;
    qm::shots::Tour tour(game, out / language);
    int saved = 0;
    for (const auto& scene : scenes) saved += tour.visit(scene);
    game.close();
    fs::remove_all(pattern);
    std::printf("%s pictures=%d in %s\n", language.c_str(), saved, (out / language).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [SCENE...]\n", argv[0]);
        return 2;
    }
    if (argc >= 4 && std::string(argv[1]) == kLanguageOption) {
        std::vector<std::string> scenes(argv + 4, argv + argc);
        return tourOneLanguage(argv[2], argv[3], scenes.empty() ? kScenes : scenes);
    }
    const fs::path out = fs::absolute(argv[1]);
    int failed = 0;
    for (const auto& language : kLanguages) {
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<char*> args = {argv[0], const_cast<char*>(kLanguageOption),
                                       const_cast<char*>(language.c_str()), const_cast<char*>(out.c_str())};
            for (int n = 2; n < argc; ++n) args.push_back(argv[n]);
            args.push_back(nullptr);
            ::execv("/proc/self/exe", args.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
