#pragma once
// A program of the game run from a test as a player's machine runs it: a scratch folder of the test's own,
// a command line through the shell with standard output and standard error caught in that folder, and what
// the program printed and how it ended.

#include <filesystem>
#include <string>

namespace qm::test {

// The drive tool of the build under test.
inline constexpr const char* kDriveTool = QM_TEST_BIN_DIR "/bin/quillmoor-drive";

struct DriveRun {
    int exit = -1;  // the exit code, or -1 when the program did not end by itself
    std::string out;
    std::string err;
};

// A fresh folder under the system's temporary folder named after `stem`; empty when none could be made.
std::filesystem::path makeScratch(const std::string& stem);

// The whole of `file`; empty when it cannot be read.
std::string readAll(const std::filesystem::path& file);

// Runs `command` through the shell with its output caught in `scratch`/out and `scratch`/err.
DriveRun runCaught(const std::string& command, const std::filesystem::path& scratch);

}  // namespace qm::test
