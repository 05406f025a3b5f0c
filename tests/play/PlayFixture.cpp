/*
 * Runs each script in a separate process of the drive tool and turns its output into a list of
 * answers. SetUp makes the scratch folder, missionFile fills its overlay, and play may then run
 * several times on the same save folder, which is how a test relaunches the game.
 */
#include "PlayFixture.h"

#include <fstream>
#include <sstream>

#include "support/DriveRun.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDrive = kDriveTool;
constexpr int kSeed = 7;

}  // namespace

void PlayFixture::SetUp() {
    scratch_ = makeScratch("quillmoor-play");
    ASSERT_FALSE(scratch_.empty());
    fs::create_directories(scratch_ / "save");
    // Made here because the stream in missionFile does not create folders.
    fs::create_directories(scratch_ / "overlay" / "Mission");
    ASSERT_TRUE(fs::exists(kDrive)) << kDrive << " is not built";
}

void PlayFixture::TearDown() {
    fs::remove_all(scratch_);
}

void PlayFixture::missionFile(int mission, const std::string& xml) {
    std::ofstream(scratch_ / "overlay" / "Mission" / ("DataMission" + std::to_string(mission) + ".xml"))
        << xml;
}

std::vector<std::string> PlayFixture::play(const std::string& script, const std::string& now) {
    const fs::path file = scratch_ / "script.txt";
    std::ofstream(file) << script;
    // The paths are quoted but `now` is not, so it must be a single shell word.
    const std::string command = std::string(kDrive) + " --save '" + (scratch_ / "save").string() +
                                "' --overlay '" + (scratch_ / "overlay").string() + "' --seed " +
                                std::to_string(kSeed) + " --now " + now + " '" + file.string() + "'";
    const DriveRun run = runCaught(command, scratch_);
    const std::string& errors = run.err;
    // Shows the errors from the last one starting with "line "; when there is none, rfind gives
    // npos, adding 1 wraps to 0 and the whole text is shown.
    EXPECT_EQ(run.exit, 0) << errors.substr(errors.rfind("\nline ") + 1);
    EXPECT_EQ(errors.find("] error "), std::string::npos) << "the game logged an error:\n" << errors;
    std::vector<std::string> answers;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() != '[') answers.push_back(line);
    return answers;
}

}  // namespace qm::test
