// A relaunch is a real second process on the same user folder: it must see hearts, diamonds, language,
// tutorials and mission and achievement progress exactly as the first left them. The test runs its own
// program again with a filter that picks the second half, which is skipped when run on its own.
#include "engine/Runtime.h"
#include "platform/UserFolder.h"
#include "shell/StateTest.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

extern char** environ;

namespace qm::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderVariable = "QM_RELAUNCH_FOLDER";
constexpr const char* kReportVariable = "QM_RELAUNCH_REPORT";
const fs::path kAssets = fs::path(QM_TEST_BIN_DIR) / "assets";

const char* const kKeys[] = {"language",
                             "heart",
                             "diamond",
                             "guidedLevels",
                             "Mission_data_key",
                             "Current_mission_data_key",
                             "Achievement_data_key"};

// What a launch sees: the loaded state and every stored text as it stands.
std::string report(const Preferences& store) {
    std::ostringstream out;
    out << "language=" << VariableSystem::language << "\nheart=" << VariableSystem::heart
        << "\ndiamond=" << VariableSystem::diamond
        << "\nguided=" << VariableSystem::guidedText(VariableSystem::guidedLevels)
        << "\nmissions=" << DataCache::missionText(DataCache::dataMissionCache)
        << "\nplayers=" << DataCache::currentMissionText(DataCache::dataCurrentMissionCache)
        << "\nachievements=" << DataCache::achievementText(DataCache::dataAchievementCache) << "\n";
    for (const char* key : kKeys) out << key << ": " << store.describe(key).value_or("<missing>") << "\n";
    return out.str();
}

// The start-up and the map's first opening: what every launch loads.
void loadAsAtLaunch() {
    VariableSystem::Start();
    DataCache::GetAchievementCacheData();
    DataCache::GetMissionDataCache();
    DataCache::GetCurrentMission();
}

// Plays a little: a mission started, a booster bought, won with two stars, its tutorial done, the language
// switched, and an achievement claimed in the same frame as its diamonds.
void playFirstLaunch() {
    constexpr int kMission = 1;
    VariableSystem::mission = kMission;
    VariableSystem::heart -= 1;
    VariableSystem::SaveData();
    VariableSystem::AddDiamond(-3);
    DataCache::UpdateMissionScore(3100, 2, kMission, 1);
    DataCache::SetMeCurrentMission(kMission + 1);
    DataCache::SaveMissionDataCache(true);
    VariableSystem::guidedLevels = {true};
    VariableSystem::SaveGuide();
    VariableSystem::language = "Vietnamese";
    VariableSystem::SaveData();
    DataCache::AddAchievementCache(5, 0, 1);
    VariableSystem::AddDiamond(2);
    DataCache::SaveAchievementCache(false);
}

int runSecondProcess(const fs::path& folder, const fs::path& reportFile) {
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=Relaunch.SecondProcessReports";
    ::setenv(kFolderVariable, folder.c_str(), 1);
    ::setenv(kReportVariable, reportFile.c_str(), 1);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    ::unsetenv(kFolderVariable);
    ::unsetenv(kReportVariable);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Relaunch, ASecondProcessSeesTheStateAsTheFirstLeftIt) {
    ScratchFolder home;
    const fs::path folder = home / "user";
    std::string first;
    {
        UserFolder user;
        ASSERT_EQ(user.open(folder), UserFolder::Status::Ready) << user.error();
        Runtime::open(kAssets, {}, folder);
        Preferences& store = Runtime::preferences();
        resetGameState();
        loadAsAtLaunch();
        playFirstLaunch();
        ASSERT_TRUE(store.flush());  // the frame's end
        first = report(store);
        Runtime::close();
        resetGameState();
    }
    EXPECT_EQ(readAll(folder / Preferences::kFileName).empty(), false);
    EXPECT_NE(
        first.find(
            "language=Vietnamese\nheart=4\ndiamond=7\nguided=True;\nmissions=1-3100-2-1,2-0-0-1,3-0-0-0,"),
        std::string::npos)
        << first;
    EXPECT_NE(first.find("players=Me-User-2\n"), std::string::npos);
    EXPECT_NE(first.find("Achievement_data_key: 1-1-0-0,2-1-0-0,3-1-0-0,4-1-1-0,5-2-3-0,6-1-0-0,"),
              std::string::npos);

    const fs::path reportFile = home / "second.txt";
    ASSERT_EQ(runSecondProcess(folder, reportFile), 0);
    EXPECT_EQ(readAll(reportFile), first);
}

// The second launch: loads the state from the folder it is given and writes what it sees.
TEST(Relaunch, SecondProcessReports) {
    const char* folder = std::getenv(kFolderVariable);
    const char* reportFile = std::getenv(kReportVariable);
    if (folder == nullptr || reportFile == nullptr) GTEST_SKIP() << "only run by the relaunch test";
    UserFolder user;
    ASSERT_EQ(user.open(folder), UserFolder::Status::Ready) << user.error();
    Runtime::open(kAssets, {}, folder);
    Preferences& store = Runtime::preferences();
    resetGameState();
    loadAsAtLaunch();
    EXPECT_FALSE(store.changed());  // a launch with everything stored writes nothing back
    std::ofstream(reportFile, std::ios::binary | std::ios::trunc) << report(store);
    Runtime::close();
}

}  // namespace
}  // namespace qm::test
