/*
 * Plays a run as a series of forked game processes, one at a time, all on the same user folder,
 * until the frames are spent or something fails, then prints the result and returns 0 or 1. Parent
 * and child meet in the shared journal: the parent resets the end before each fork, watches the
 * frame counter while the child lives, and reads the end once it is gone.
 */
#include "Supervisor.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "GameProcess.h"
#include "Journal.h"
#include "Report.h"

namespace qm::autoplay {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);

std::filesystem::path makeWorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-monkey-XXXXXX").string();
    // mkdtemp writes the chosen name over the Xs in place, so `pattern` holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

Supervisor::Supervisor(Plan plan)
    : plan_(std::move(plan)), journal_(Journal::shared()), work_(makeWorkFolder()) {
    save_ = plan_.save.empty() ? work_ / "save" : plan_.save;
    std::filesystem::create_directories(save_);
}

int Supervisor::run() {
    std::filesystem::path logFile;
    while (journal_.frame.load() < plan_.frames && journal_.end != Journal::End::Failed) {
        const std::int64_t before = journal_.frame.load();
        if (!logFile.empty()) std::filesystem::remove(logFile);  // the last game ended well
        logFile = work_ / fmt::format("game-{}.log", journal_.segment);
        // Running is how runProcess recognises a game that died without telling its end, so the
        // last game's value must not remain.
        journal_.end = Journal::End::Running;
        if (!runProcess(logFile)) break;
        // Without this, a game that quits at once would be started again forever, since the frame
        // count would never grow.
        if (journal_.end == Journal::End::Quit && journal_.frame.load() == before)
            journal_.fail("the game asked to end before its first frame", "");
        // A failed game keeps its number, so that the report names the right one.
        if (journal_.end != Journal::End::Failed) ++journal_.segment;
    }
    const bool held = journal_.end != Journal::End::Failed;
    Report report(plan_, journal_);
    if (held) {
        std::cout << report.summary() << std::endl;
        std::cerr << report.loggedErrors();
        std::error_code ignored;
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not spoil a run that held.
        if (plan_.save.empty()) std::filesystem::remove_all(work_, ignored);
        return 0;
    }
    std::cout << report.failure(logFile, save_) << std::flush;
    return 1;
}

bool Supervisor::runProcess(const std::filesystem::path& logFile) {
    // Text still buffered at the fork would be copied into the child and printed a second time
    // when it exits.
    std::cout << std::flush;
    std::cerr << std::flush;
    const int pid = ::fork();
    if (pid < 0) {
        journal_.fail(fmt::format("cannot start a game process: {}", std::strerror(errno)), "");
        return false;
    }
    if (pid == 0) {
        // exit, not _exit: the process ends as the game's own would, with the sanitizers' last checks.
        std::exit(GameProcess(plan_, journal_, save_).run(logFile));
    }
    const int status = await(pid);
    // Exit code 0 is not enough: a game that calls exit in the middle of play also gives it, but
    // leaves the end at Running.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && journal_.end != Journal::End::Running) return true;
    explainDeath(status, logFile);
    return false;
}

int Supervisor::await(int pid) {
    using Clock = std::chrono::steady_clock;
    std::int64_t seen = journal_.frame.load();
    // The time starts here, so the loading before the child's first frame must also fit within
    // kHangSeconds.
    auto movedAt = Clock::now();
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(kPoll);
        if (journal_.frame.load() != seen) {
            seen = journal_.frame.load();
            movedAt = Clock::now();
        } else if (std::chrono::duration<double>(Clock::now() - movedAt).count() > kHangSeconds) {
            // Remembered because the status of a killed child would otherwise read as a crash by
            // signal; explainDeath tests this first.
            hung_ = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
    }
    return status;
}

void Supervisor::explainDeath(int status, const std::filesystem::path& logFile) {
    std::string how;
    if (hung_) {
        how = fmt::format("the game hung: no frame for {:g} s, so it was killed", kHangSeconds);
    } else if (WIFSIGNALED(status)) {
        how = fmt::format("the game crashed: signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        how = fmt::format("the game process ended with exit code {} (a sanitizer's report is in its log)",
                          WEXITSTATUS(status));
    } else {
        // Reached with exit code 0 while the journal still says Running.
        how = "the game process ended in the middle of the run";
    }
    // A failure already recorded stays the one reported; the death is then its consequence.
    journal_.fail(how, Report::tail(logFile, kLogTail));
}

}  // namespace qm::autoplay
