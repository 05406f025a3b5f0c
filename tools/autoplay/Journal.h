#pragma once
// What a monkey run keeps in memory that the supervising process shares with the game process of the moment:
// the frame, the last actions, the counts and the failure. A game process that crashes or hangs cannot
// report; the supervisor then reads here what it was doing.

#include <atomic>
#include <cstdint>
#include <string_view>

namespace qm::autoplay {

// What the monkey does; WayHome is a press of the dead-end check, not of the monkey.
enum class ActionKind : int {
    Tap,
    TapAnywhere,
    DoubleTap,
    Hold,
    Drag,
    Back,
    Resume,
    Clock,
    Wait,
    WayHome,
    Count
};

// The name of an action kind as the summary prints it.
const char* kindName(ActionKind kind);

struct Journal {
    static constexpr int kActions = 24;  // the last actions kept for a replay
    static constexpr int kText = 240;    // bytes of one line of text
    static constexpr int kScenes = 24;   // distinct scenes counted
    static constexpr int kErrors = 12;   // distinct logged errors kept
    static constexpr int kName = 40;     // bytes of a scene's name
    static constexpr int kKinds = int(ActionKind::Count);

    // How the game process of the moment ended.
    enum class End : int { Running, Budget, Quit, Failed };

    std::atomic<std::int64_t> frame{0};  // frames run over the whole run: the watchdog's heartbeat
    std::int64_t lastMapFrame = 0;       // the last frame on which the map was shown
    std::int64_t segment = 0;            // the game process of the moment, from 0
    End end = End::Running;
    double clock = 0;                  // the game's wall clock when the last process closed
    std::int32_t diamondAtClose = -1;  // the diamonds the last process closed with; -1 before any
    std::int32_t campaignNext = 0;     // a campaign player's next mission to play
    bool stuck = false;                // the failure is a campaign player's dead end, not the game's check
    char failure[kText * 2] = {};
    char failureLog[kText * 2] = {};  // the error that the game logged last before the failure

    std::int64_t actionCount = 0;
    char actions[kActions][kText] = {};
    std::int64_t byKind[kKinds] = {};
    std::int64_t mapArrivals = 0;
    std::int64_t recoveries = 0;
    std::int64_t quits = 0;
    std::int64_t loggedErrors = 0;
    std::uint64_t trace = 0;  // a digest of the states sampled along the way, equal for equal runs

    int sceneCount = 0;
    char scenes[kScenes][kName] = {};
    int errorCount = 0;
    char errors[kErrors][kText] = {};
    std::int64_t errorTimes[kErrors] = {};

    // A fresh journal in memory shared with the processes forked after this call; never freed.
    static Journal& shared();

    void recordAction(ActionKind kind, std::string_view text);
    // The kept actions, oldest first, calling `each` with each line.
    template <class Each>
    void eachAction(Each&& each) const {
        const std::int64_t first = actionCount > kActions ? actionCount - kActions : 0;
        for (std::int64_t i = first; i < actionCount; ++i) each(std::string_view(actions[i % kActions]));
    }
    void recordScene(std::string_view scene);
    void recordError(std::string_view text);
    void fail(std::string_view cause, std::string_view log);
    void mixTrace(std::uint64_t value);
};

// Copies `text` into `to`, cut to fit with its terminating zero.
void copyText(char* to, int size, std::string_view text);

}  // namespace qm::autoplay
