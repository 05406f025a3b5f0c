/*
 * Checks UserFolder on real files and processes: where the folder lies, the lock that keeps it to
 * one process, and replacing and reading files in it. Cases that need a second process, fewer
 * rights or a full disk run in a forked child, which reports through its exit code, so the test
 * process keeps its own rights and limits.
 */
#include "platform/UserFolder.h"

#include "platform/Scratch.h"

#include <gtest/gtest.h>
#include <spawn.h>

#include <fstream>

// POSIX leaves it to the program to declare this; posix_spawnp() below passes it on.
extern char** environ;

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Turns a failed read into text, so a comparison that fails shows the reason.
std::string contents(const fs::path& file) {
    std::string error;
    return UserFolder::readFile(file, error).value_or("<none: " + error + ">");
}

TEST(UserFolder, DefaultPathFollowsXdgDataHomeThenHome) {
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // Copied because setenv() may invalidate what getenv() returned. Afterwards oldData only tells
    // whether the variable was set, since unset and empty are restored differently.
    const std::string savedData = oldData ? oldData : "",
                      savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(UserFolder::defaultPath(), fs::path("/data/home/quillmoor"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rules say a relative value is to be ignored
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(UserFolder::defaultPath(), fs::path("/home/player/.local/share/quillmoor"));
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(UserFolder, OpenMakesTheFolderAndASecondProcessIsRefused) {
    ScratchFolder scratch;
    // Neither level exists yet, so open() has to make the parent too.
    const fs::path folder = scratch / "deep/quillmoor";
    UserFolder first;
    ASSERT_EQ(first.open(folder), UserFolder::Status::Ready) << first.error();
    EXPECT_TRUE(fs::is_directory(folder));

    // The child runs while first still holds the folder. It exits with 0 only if both the status
    // and the message are right.
    const int second = test::runInChild([&] {
        UserFolder other;
        const UserFolder::Status status = other.open(folder);
        const bool saysSo = other.error().find("already running") != std::string::npos;
        return status == UserFolder::Status::Busy && saysSo ? 0 : 1;
    });
    EXPECT_EQ(second, 0);
}

TEST(UserFolder, LockIsFreedWhenTheHolderDiesEvenWithAChildProgramStillRunning) {
    ScratchFolder scratch;
    // The holder starts a long-lived program (as the link opener does) and is then killed.
    const int holder = test::runInChild([&] {
        UserFolder folder;
        if (folder.open(scratch.path()) != UserFolder::Status::Ready) return 1;
        pid_t pid = 0;
        char sleepName[] = "sleep", seconds[] = "3";
        char* argv[] = {sleepName, seconds, nullptr};
        // The program outlives its parent by up to 3 s. SIGKILL runs no destructors, so a lock
        // handle inherited by the program would still hold the folder when next opens it.
        if (posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ) != 0) return 2;
        ::kill(::getpid(), SIGKILL);
        return 3;
    });
    // 137, that is 128 + 9; an exit code of 1, 2 or 3 would name the step that went wrong.
    ASSERT_EQ(holder, 128 + SIGKILL);
    UserFolder next;
    EXPECT_EQ(next.open(scratch.path()), UserFolder::Status::Ready) << next.error();
}

TEST(UserFolder, ReplaceFileKeepsThePreviousFileAsBackupAndLeavesNoTemporary) {
    ScratchFolder scratch;
    const fs::path target = scratch / "state", backup = scratch / "state.bak";
    ASSERT_TRUE(UserFolder::replaceFile(target, "one", backup));
    EXPECT_FALSE(fs::exists(backup));  // nothing to keep the first time
    ASSERT_TRUE(UserFolder::replaceFile(target, "two", backup));
    // The length keeps the zero byte in the data, which must be stored and read back like any
    // other. This third write pushes "one" out of the backup.
    ASSERT_TRUE(UserFolder::replaceFile(target, std::string("th\0ree", 6), backup));
    EXPECT_EQ(contents(target), std::string("th\0ree", 6));
    EXPECT_EQ(contents(backup), "two");
    EXPECT_FALSE(fs::exists(scratch / "state.tmp"));
}

TEST(UserFolder, ReadOnlyFolderGivesAnErrorAndKeepsTheOldFile) {
    ScratchFolder scratch;
    const fs::path folder = scratch / "user", target = folder / "state";
    fs::create_directory(folder);
    ASSERT_TRUE(UserFolder::replaceFile(target, "old"));
    // Without write permission on the folder no entry can be made or renamed in it, whatever the
    // file's own permissions.
    fs::permissions(folder, fs::perms(0555));
    const int child = test::runInChild([&] {
        test::dropRoot();
        const FileResult result = UserFolder::replaceFile(target, "new", folder / "state.bak");
        return !result.ok && result.error.find(target.string()) != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(contents(target), "old");
}

TEST(UserFolder, FullDiskGivesAnErrorAndKeepsTheOldFile) {
    ScratchFolder scratch;
    const fs::path target = scratch / "state", backup = scratch / "state.bak";
    ASSERT_TRUE(UserFolder::replaceFile(target, "old state", backup));
    const int child = test::runInChild([&] {
        // 5000 bytes against a limit of 1000 make the write fail partway, after a new file could
        // already be begun.
        test::limitFileSize(1000);
        const FileResult result = UserFolder::replaceFile(target, std::string(5000, 'x'), backup);
        return result.ok ? 1 : 0;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(contents(target), "old state");
    EXPECT_FALSE(fs::exists(scratch / "state.tmp"));
    // The first write had nothing to back up, and the failed one must not have moved the old file
    // away either.
    EXPECT_FALSE(fs::exists(backup));
}

TEST(UserFolder, ReadFileTellsMissingFromUnreadable) {
    ScratchFolder scratch;
    std::string error;
    EXPECT_FALSE(UserFolder::readFile(scratch / "missing", error));
    // No value with an empty error means the file is missing; any other failure names the path.
    EXPECT_EQ(error, "");
    EXPECT_FALSE(UserFolder::readFile(scratch.path(), error));  // a folder cannot be read as a file
    EXPECT_NE(error.find(scratch.path().string()), std::string::npos);
}

}  // namespace
}  // namespace qm
