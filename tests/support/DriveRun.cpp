/*
 * Runs a command through the shell, waits for it to end and reads its two output streams back from
 * files in a scratch folder.
 */
#include "support/DriveRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qm::test {

namespace fs = std::filesystem;

fs::path makeScratch(const std::string& stem) {
    // mkdtemp replaces the X's in this string itself, so afterwards it holds the real path.
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

DriveRun runCaught(const std::string& command, const fs::path& scratch) {
    // The quotes keep a scratch path with spaces in one piece.
    const std::string line =
        command + " > '" + (scratch / "out").string() + "' 2> '" + (scratch / "err").string() + "'";
    const int status = std::system(line.c_str());
    DriveRun run;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAll(scratch / "out");
    run.err = readAll(scratch / "err");
    return run;
}

}  // namespace qm::test
