/*
 * Runs one segment of a monkey run in its own process: output goes to the log, the game starts,
 * the monkey plays until Stop is thrown, and the game is closed. The journal carries the frame
 * count, the clock and any failure from step to step, and the next segment starts from what it
 * holds.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "Frames.h"
#include "Gestures.h"
#include "Journal.h"
#include "Monkey.h"
#include "Plan.h"
#include "Watch.h"
#include "WayHome.h"
#include "app/Game.h"
#include "common/EverythingOpen.h"
#include "common/GameLink.h"
#include "shell/VariableSystem.h"

namespace qm::autoplay {
namespace {

// Both standard streams into the log file: only the supervisor speaks to the person who runs the tool.
bool redirectOutput(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Text still buffered must leave before the descriptors change, or it would end up in the log.
    std::fflush(stdout);
    std::fflush(stderr);
    const bool moved = ::dup2(fd, STDOUT_FILENO) >= 0 && ::dup2(fd, STDERR_FILENO) >= 0;
    ::close(fd);
    return moved;
}

}  // namespace

// Returns 0 even after a failure, because the outcome is told through the journal and not the exit
// code.
int GameProcess::run(const std::filesystem::path& logFile) {
    if (!redirectOutput(logFile)) {
        journal_.fail("cannot write the game's log " + logFile.string(), "");
        return 0;
    }
    if (!start()) return 0;
    play();
    close();
    return 0;
}

bool GameProcess::start() {
    const std::uint64_t seed = plan_.segmentSeed(journal_.segment);
    // Only the first segment prepares the user folder; later ones go on with the save they find
    // there.
    if (journal_.segment == 0 && !tools::EverythingOpen::prepare(save_, plan_.seed)) {
        journal_.fail("cannot prepare the user folder " + save_.string(), "");
        return false;
    }
    app::Options options;
    options.saveFolder = save_;
    options.seed = seed;
    // A later segment starts at the game clock the journal holds, rounded down to a whole second,
    // so game time carries on.
    options.startTime = journal_.segment == 0 ? plan_.firstStartTime()
                                              : localTimeText(std::int64_t(std::floor(journal_.clock)));
    if (!tools::GameLink::start(options)) {
        journal_.fail("the game did not start (its log says why)", "");
        return false;
    }
    // The menu and the loading that lead to the map count as being on the way there.
    journal_.lastMapFrame = journal_.frame.load();
    return true;
}

void GameProcess::play() {
    Watch watch(journal_);
    Frames frames(journal_, watch, plan_.frames);
    Gestures gestures(frames);
    Monkey monkey(plan_.segmentSeed(journal_.segment), frames, gestures, journal_);
    WayHome home(frames, gestures, journal_);
    try {
        while (true) {
            // Looked at before each act, so an overdue return to the map comes ahead of more
            // random play.
            if (home.overdue()) home.findMap();
            monkey.act();
        }
    } catch (const Frames::Stop&) {
    }
    // Reached only through Stop, and read while the game is still open.
    journal_.clock = tools::GameLink::clockNow();
}

void GameProcess::close() {
    Watch watch(journal_);
    tools::GameLink::close();
    // Closing is checked by a Watch of its own, since the one used in play ended with that method.
    if (auto fault = watch.afterClose()) journal_.fail(*fault, watch.lastError());
    journal_.diamondAtClose = VariableSystem::diamond;
}

}  // namespace qm::autoplay
