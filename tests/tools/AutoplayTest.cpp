#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace qm {
namespace {

// The monkey player run as a program: what it printed on standard output and how it ended.
struct MonkeyRun {
    int exit = -1;
    std::string out;
};

MonkeyRun monkey(const std::string& options) {
    static constexpr const char* kAutoplay = QM_TEST_BIN_DIR "/bin/quillmoor-autoplay";
    const std::string command = std::string(kAutoplay) + " " + options + " 2>/dev/null";
    MonkeyRun run;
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
TEST(AutoplayTest, AShortMonkeyRunHolds) {
    MonkeyRun run = monkey("--player monkey --seed 1 --frames 20000");
    ASSERT_EQ(run.exit, 0) << run.out;
    EXPECT_NE(run.out.find("frames=20000 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("every check held"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Mission"), std::string::npos) << "the map was never reached:\n" << run.out;
}

// The same seed plays the same run again, through relaunches too: that is what makes a failure replayable.
TEST(AutoplayTest, TheSameSeedPlaysTheSameRun) {
    const std::string options = "--player monkey --seed 3 --frames 4000";
    MonkeyRun first = monkey(options);
    MonkeyRun again = monkey(options);
    ASSERT_EQ(first.exit, 0) << first.out;
    ASSERT_FALSE(trace(first.out).empty()) << first.out;
    EXPECT_EQ(trace(again.out), trace(first.out)) << first.out << again.out;
}

TEST(AutoplayTest, OptionsThatCannotBeUsedAreRefused) {
    for (const char* options : {"--seed 1 --frames 10", "--player robot --seed 1 --frames 10",
                                "--player monkey --seed 1", "--player monkey --seed x --frames 10"}) {
        EXPECT_EQ(monkey(options).exit, 2) << options;
    }
}

}  // namespace
}  // namespace qm
