// The shipped program where the machine lacks something: with no sound device it plays on in silence; with
// no display or no resources it says what is missing on standard error and exits with a failure code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/DriveRun.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBin = QM_TEST_BIN_DIR "/bin";
constexpr int kSecondsAtMost = 60;

using Ended = test::DriveRun;

class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = test::makeScratch("quillmoor-startup");
        ASSERT_FALSE(scratch_.empty());
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Runs `command` under `env` (-u options, then assignments, for env(1)) with its own user folder.
    Ended run(const std::string& env, const std::string& command) {
        const std::string line = "env " + env + " XDG_DATA_HOME='" + (scratch_ / "data").string() +
                                 "' timeout " + std::to_string(kSecondsAtMost) + " " + command +
                                 " < /dev/null";
        return test::runCaught(line, scratch_);
    }

    fs::path scratch_;
};

TEST_F(StartUpTest, WithNoSoundDeviceTheGamePlaysInSilenceAndStandardOutputHoldsOnlyAnswers) {
    std::ofstream(scratch_ / "script.txt") << "wait 2\nget diamond\ntap 640 360\nwait 1\nget diamond\n";
    Ended ended = run("SDL_AUDIODRIVER=no-such-sound-driver",
                      std::string(kBin) + "/quillmoor-drive '" + (scratch_ / "script.txt").string() + "'");
    EXPECT_EQ(ended.exit, 0) << ended.err;
    EXPECT_NE(ended.err.find("no sound device"), std::string::npos) << ended.err;
    // Two answers: the diamonds as stored, and nothing else of the game's talk.
    std::istringstream lines(ended.out);
    std::string line;
    int answers = 0;
    while (std::getline(lines, line)) {
        ++answers;
        EXPECT_TRUE(line.empty() || line.find_first_not_of("0123456789") == std::string::npos) << line;
    }
    EXPECT_EQ(answers, 2) << ended.out;
}

TEST_F(StartUpTest, WhatIsMissingIsNamedAndTheProgramFails) {
    // A copy of the program beside an empty resource folder finds nothing to load.
    fs::create_directories(scratch_ / "bare" / "bin");
    fs::create_directories(scratch_ / "bare" / "assets");
    fs::copy_file(fs::path(kBin) / "quillmoor", scratch_ / "bare" / "bin" / "quillmoor");
    const std::string game = std::string(kBin) + "/quillmoor";
    struct Case {
        const char* what;
        std::string env;
        std::string program;
        const char* said;
    };
    const Case cases[] = {
        {"no such video driver", "SDL_VIDEODRIVER=no-such-video-driver", game, "video"},
        {"no display at all", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", game, "no display"},
        {"no resources", "SDL_VIDEODRIVER=offscreen", (scratch_ / "bare" / "bin" / "quillmoor").string(),
         "resources are missing"},
    };
    for (const Case& c : cases) {
        Ended ended = run(c.env + " SDL_AUDIODRIVER=dummy", c.program);
        EXPECT_NE(ended.exit, 0) << c.what;
        EXPECT_NE(ended.exit, 124) << c.what << ": the program ran on unseen";
        EXPECT_NE(ended.err.find("Quillmoor cannot start"), std::string::npos) << c.what << ": " << ended.err;
        EXPECT_NE(ended.err.find(c.said), std::string::npos) << c.what << ": " << ended.err;
        EXPECT_EQ(ended.out, "") << c.what;
    }
}

}  // namespace
}  // namespace qm
