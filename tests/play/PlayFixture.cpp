#include "PlayFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qm::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDrive = QM_TEST_BIN_DIR "/bin/quillmoor-drive";
constexpr int kSeed = 7;

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void PlayFixture::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "quillmoor-play-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
    fs::create_directories(scratch_ / "save");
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
    const fs::path file = scratch_ / "script.txt", out = scratch_ / "out", err = scratch_ / "err";
    std::ofstream(file) << script;
    const std::string command = std::string(kDrive) + " --save '" + (scratch_ / "save").string() +
                                "' --overlay '" + (scratch_ / "overlay").string() + "' --seed " +
                                std::to_string(kSeed) + " --now " + now + " '" + file.string() + "' > '" +
                                out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    const std::string errors = readAll(err);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors.substr(errors.rfind("\nline ") + 1);
    EXPECT_EQ(errors.find("] error "), std::string::npos) << "the game logged an error:\n" << errors;
    std::vector<std::string> answers;
    std::istringstream lines(readAll(out));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() != '[') answers.push_back(line);
    return answers;
}

}  // namespace qm::test
