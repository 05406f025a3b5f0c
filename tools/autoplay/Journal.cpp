/*
 * Writes what happens during a run into fixed arrays inside one anonymous shared mapping, so both
 * sides of a fork can use it without any pointer to a heap. Actions go round a ring that
 * overwrites the oldest, while scenes and errors are kept once each until their tables are full.
 */
#include "Journal.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace qm::autoplay {

const char* kindName(ActionKind kind) {
    static const char* const kNames[] = {"tap",  "tap-anywhere", "double-tap", "hold", "drag",
                                         "back", "resume",       "clock",      "wait", "way-home"};
    static_assert(std::size(kNames) == Journal::kKinds);
    return kNames[int(kind)];
}

// `size` must be at least 1, since one byte is kept for the zero.
void copyText(char* to, int size, std::string_view text) {
    const size_t length = std::min(text.size(), size_t(size - 1));
    std::memcpy(to, text.data(), length);
    to[length] = '\0';
}

Journal& Journal::shared() {
    void* memory = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot map memory to share with the game process");
    // The counter is used from two processes; a lock-free atomic cannot leave a lock held when one
    // of them is killed.
    static_assert(std::atomic<std::int64_t>::is_always_lock_free);
    return *new (memory) Journal();
}

void Journal::recordAction(ActionKind kind, std::string_view text) {
    // Action 24 goes to slot 0 again and replaces action 0.
    copyText(actions[actionCount % kActions], kText, text);
    ++actionCount;
    ++byKind[int(kind)];
}

void Journal::recordScene(std::string_view scene) {
    if (scene.empty()) return;
    for (int i = 0; i < sceneCount; ++i)
        if (scene == scenes[i]) return;
    if (sceneCount < kScenes) copyText(scenes[sceneCount++], kName, scene);
}

void Journal::recordError(std::string_view text) {
    ++loggedErrors;
    for (int i = 0; i < errorCount; ++i) {
        // Stored lines were cut to kText - 1 bytes, so the new text is cut alike; otherwise a
        // longer error would not match its own copy and would fill the table.
        if (text.substr(0, kText - 1) == errors[i]) {
            ++errorTimes[i];
            return;
        }
    }
    if (errorCount == kErrors) return;
    copyText(errors[errorCount], kText, text);
    errorTimes[errorCount++] = 1;
}

void Journal::fail(std::string_view cause, std::string_view log) {
    if (end == End::Failed) return;  // the first failure is the one to replay
    end = End::Failed;
    copyText(failure, sizeof failure, cause);
    copyText(failureLog, sizeof failureLog, log);
}

// splitmix64's mixing step: equal runs give equal digests, and any difference spreads to every bit.
void Journal::mixTrace(std::uint64_t value) {
    std::uint64_t z = trace + 0x9e3779b97f4a7c15ULL + value;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    trace = z ^ (z >> 31);
}

}  // namespace qm::autoplay
