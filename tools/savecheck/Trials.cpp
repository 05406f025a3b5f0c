/*
 * Puts the preference store through kills, damaged files and a file size limit, and judges each
 * round by loading the folder anew and comparing the frame found with the one that should be
 * there. The three trials share one random generator and one folder counter, so the order they run
 * in decides the draws each gets. A wrong result is entered as a fault and the rounds go on, while
 * a set-up that fails, such as a pipe or a preparing save, throws and ends the trial.
 */
#include "Trials.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "SaveState.h"
#include "engine/Preferences.h"

namespace savecheck {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFaultsKept = 10;
constexpr int kLongestKillWaitUs = 20000;  // some saves' worth
constexpr std::int64_t kFramesBefore = 30;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are out before a
    // relaunch reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool anyDamagedCopy(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void Outcome::fault(const std::string& line) {
    // Past ten faults only the count grows: twelve faults leave ten lines and a count of 12.
    if (faults.size() < kFaultsKept) faults.push_back(line);
    ++faultCount;
}

Trials::Trials(fs::path self, fs::path scratch, std::uint64_t seed)
    : self_(std::move(self)), scratch_(std::move(scratch)), random_(seed) {}

fs::path Trials::freshFolder(const std::string& name) {
    // The counter gives each folder of a run its own name. What an earlier run left under that
    // name is removed, so old saves or damaged copies cannot sway a round.
    fs::path folder = scratch_ / (name + "-" + std::to_string(++folders_));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void Trials::save(const fs::path& folder, std::int64_t first, std::int64_t last) {
    qm::Preferences preferences(folder);
    preferences.load();
    // Every frame gets its own flush, since the damage trial counts on a backup exactly one frame
    // behind.
    for (std::int64_t frame = first; frame <= last; ++frame) {
        SaveState::at(frame).store(preferences);
        if (!preferences.flush()) throw std::runtime_error("cannot save in " + folder.string());
    }
}

std::int64_t Trials::relaunch(const fs::path& folder, Outcome& outcome, const std::string& round) {
    qm::Preferences preferences(folder);
    preferences.load();
    std::string cause;
    auto state = SaveState::read(preferences, cause);
    if (!state) {
        outcome.fault(round + ": the relaunch found no whole frame (" + cause + ")");
        // Stored frames start at 1, so -1 cannot be mistaken for one. The fault is already counted
        // here.
        return -1;
    }
    return state->frame;
}

std::int64_t Trials::killWriter(const fs::path& folder, int microseconds) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a writer");
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(self_.c_str(), self_.c_str(), "--writer", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // Once the writer's first save of this run has come back, it is killed at a random moment of the saves
    // that follow, so that every kill lands while it saves rather than while it starts.
    std::string reported;
    char buffer[4096];
    for (ssize_t n;
         reported.find('\n') == std::string::npos && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, std::size_t(n));
    ::usleep(static_cast<useconds_t>(microseconds));
    ::kill(child, SIGKILL);
    // Waiting for the child's end keeps a dying writer from saving while the relaunch reads.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Picks up the lines still in the pipe. The read comes to an end because the child is gone and
    // this process has closed its own write end.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, std::size_t(n));
    ::close(out[0]);
    // A writer ended by the kill counts as signalled, not exited, so this holds only when it
    // stopped by itself, as with 127 after a failed exec.
    if (WIFEXITED(status))
        throw std::runtime_error("the writer ended by itself with " + std::to_string(WEXITSTATUS(status)));
    // The last whole line is the last frame whose save had returned.
    const std::size_t end = reported.rfind('\n');
    if (end == std::string::npos) return 0;
    const std::size_t start = reported.rfind('\n', end - 1);
    return std::stoll(reported.substr(start == std::string::npos ? 0 : start + 1, end));
}

Outcome Trials::kills(int rounds) {
    Outcome outcome{"kills"};
    // One folder serves all the rounds, so each writer goes on from what the last kill left.
    const fs::path folder = freshFolder("kills");
    std::uniform_int_distribution<int> wait(0, kLongestKillWaitUs);
    std::int64_t known = 0;  // the newest frame that a relaunch found or a writer reported as saved
    for (int round = 1; round <= rounds; ++round) {
        const std::int64_t reported = killWriter(folder, wait(random_));
        ++outcome.rounds;
        const std::int64_t found = relaunch(folder, outcome, "kill " + std::to_string(round));
        if (found < 0) continue;
        // After a report of 120, finding 120 or 121 is right, as the kill can fall between a
        // finished save and its report. Finding 119 means a saved frame was lost, and 122 is
        // further than one save in flight can reach.
        const std::int64_t taken = std::max(known, reported);
        // The frame in flight at the kill may have landed or not; an earlier frame must not come back.
        if (found < taken || found > taken + 1) {
            outcome.fault("kill " + std::to_string(round) + ": found frame " + std::to_string(found) +
                          " after frame " + std::to_string(taken) + " was saved");
        }
        outcome.framesSaved += std::max<std::int64_t>(0, found - known);
        // Taking the larger keeps a lost frame from lowering what the next round expects.
        known = std::max(found, taken);
    }
    if (anyDamagedCopy(folder)) outcome.fault("a kill left a damaged file");
    return outcome;
}

Outcome Trials::damage(int rounds) {
    Outcome outcome{"damage"};
    enum Kind { CutShort, FlipBytes, BackupOnly, kKinds };
    for (int round = 1; round <= rounds; ++round) {
        const fs::path folder = freshFolder("damage");
        const std::int64_t last = kFramesBefore + round;
        save(folder, 1, last);
        // The kinds take turns: round 1 flips bytes in the file of frame 31 and expects 30, round
        // 2 damages only the backup and expects 32, round 3 cuts the file of frame 33 and expects
        // 32.
        const Kind kind = static_cast<Kind>(round % kKinds);
        const fs::path victim =
            folder / (kind == BackupOnly ? qm::Preferences::kBackupName : qm::Preferences::kFileName);
        std::string bytes = readFile(victim);
        // With an empty file, size() - 1 below would wrap round to a huge number.
        if (bytes.empty()) throw std::runtime_error("nothing was saved in " + folder.string());
        if (kind == CutShort) {
            bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random_));
        } else {
            const int flips = std::uniform_int_distribution<int>(1, 3)(random_);
            for (int n = 0; n < flips; ++n) {
                const auto at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random_);
                // The mask is never 0, so each flip changes the byte it hits.
                bytes[at] =
                    static_cast<char>(bytes[at] ^ std::uniform_int_distribution<int>(1, 255)(random_));
            }
        }
        writeFile(victim, bytes);
        const std::string name = "damage " + std::to_string(round);
        const std::int64_t found = relaunch(folder, outcome, name);
        ++outcome.rounds;
        outcome.framesSaved += last;
        // A damaged newest save gives way to its backup, one frame older; a damaged backup changes nothing.
        const std::int64_t expected = kind == BackupOnly ? last : last - 1;
        if (found >= 0 && found != expected) {
            outcome.fault(name + ": found frame " + std::to_string(found) + ", not " +
                          std::to_string(expected));
        }
        if (kind != BackupOnly && !anyDamagedCopy(folder))
            outcome.fault(name + ": the damaged file was not kept aside");
    }
    return outcome;
}

Outcome Trials::fullDisk(int rounds) {
    Outcome outcome{"full disk"};
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG, as one on a full disk does
    rlimit whole{};
    ::getrlimit(RLIMIT_FSIZE, &whole);
    for (int round = 1; round <= rounds; ++round) {
        const fs::path folder = freshFolder("full");
        save(folder, 1, kFramesBefore);
        const std::string name = "full disk " + std::to_string(round);
        const auto size = readFile(folder / qm::Preferences::kFileName).size();
        // This one object lives through both flushes below, since the frame that fails to reach
        // the disk must stay in its memory for the second try.
        qm::Preferences preferences(folder);
        preferences.load();
        SaveState::at(kFramesBefore + 1).store(preferences);
        rlimit room = whole;
        // Only the soft limit drops, to less than the size of the file just saved. The hard limit
        // stays, since an ordinary process could not raise it again.
        room.rlim_cur = std::uniform_int_distribution<rlim_t>(0, size - 1)(random_);
        ::setrlimit(RLIMIT_FSIZE, &room);
        const bool saved = preferences.flush();
        ::setrlimit(RLIMIT_FSIZE, &whole);
        ++outcome.rounds;
        if (saved) outcome.fault(name + ": a save with no room reported success");
        if (relaunch(folder, outcome, name + ", disk full") != kFramesBefore)
            outcome.fault(name + ": the failed save harmed the earlier one");
        // Once there is room again the frame that could not be written is written, with no further change.
        if (!preferences.flush()) outcome.fault(name + ": the save failed again with room on the disk");
        if (relaunch(folder, outcome, name + ", room again") != kFramesBefore + 1)
            outcome.fault(name + ": the frame that found the disk full was never saved");
        outcome.framesSaved += kFramesBefore + 1;
    }
    return outcome;
}

}  // namespace savecheck
