#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

namespace qm {
namespace {

// The monkey player run as a program: what it printed on standard output and how it ended.
struct AutoplayRun {
    int exit = -1;
    std::string out;
};

AutoplayRun autoplay(const std::string& options) {
    static constexpr const char* kAutoplay = QM_TEST_BIN_DIR "/bin/quillmoor-autoplay";
    const std::string command = std::string(kAutoplay) + " " + options + " 2>/dev/null";
    AutoplayRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, read);
    const int status = ::pclose(pipe);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string trace(const std::string& summary) {
    std::smatch found;
    return std::regex_search(summary, found, std::regex("trace=([0-9a-f]+)")) ? found[1].str() : "";
}

// A short stretch of the whole game under the monkey, as CI runs it: every check holds.
TEST(AutoplayTest, AShortAutoplayRunHolds) {
    AutoplayRun run = autoplay("--player monkey --seed 1 --frames 20000");
    ASSERT_EQ(run.exit, 0) << run.out;
    EXPECT_NE(run.out.find("frames=20000 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("every check held"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Mission"), std::string::npos) << "the map was never reached:\n" << run.out;
}

// The same seed plays the same run again, through relaunches too: that is what makes a failure replayable.
TEST(AutoplayTest, TheSameSeedPlaysTheSameRun) {
    const std::string options = "--player monkey --seed 3 --frames 4000";
    AutoplayRun first = autoplay(options);
    AutoplayRun again = autoplay(options);
    ASSERT_EQ(first.exit, 0) << first.out;
    ASSERT_FALSE(trace(first.out).empty()) << first.out;
    EXPECT_EQ(trace(again.out), trace(first.out)) << first.out << again.out;
}

TEST(AutoplayTest, OptionsThatCannotBeUsedAreRefused) {
    for (const char* options :
         {"--seed 1 --frames 10", "--player robot --seed 1 --frames 10", "--player monkey --seed 1",
          "--player monkey --seed x --frames 10", "--player keen --missions 0-3",
          "--player casual --missions 7-2", "--player idle --missions 1-51", "--player keen --frames 10",
          "--player keen --seed"}) {
        EXPECT_EQ(autoplay(options).exit, 2) << options;
    }
}

// The keen player plays the whole campaign on one seed, as CI runs it: every mission comes to its line, in
// order, and the game holds every check on the way. The lines are printed, so that the log shows the
// campaign's stars and tries.
TEST(AutoplayTest, TheKeenPlayerPlaysTheWholeCampaign) {
#ifdef __SANITIZE_ADDRESS__
    constexpr int kMissions = 5;  // the sanitizers' build is some ten times slower: the first wave
#else
    constexpr int kMissions = 50;
#endif
    AutoplayRun run = autoplay("--player keen --seed 1 --missions 1-" + std::to_string(kMissions));
    ASSERT_EQ(run.exit, 0) << run.out;
    const std::regex line(
        R"(mission=(\d+) stars=([0-3]) tries=([1-3]) days_left=(-?\d+) dollars=(-?\d+) diamonds=(\d+) taps=(\d+))");
    int expected = 1;
    std::istringstream lines(run.out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch found;
        ASSERT_TRUE(std::regex_match(text, found, line)) << "not a mission line: " << text;
        EXPECT_EQ(std::stoi(found[1].str()), expected++) << text;
    }
    EXPECT_EQ(expected, kMissions + 1) << run.out;
    std::cout << run.out;
}

}  // namespace
}  // namespace qm
