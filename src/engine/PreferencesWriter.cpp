/*
 * Runs the write function on one background thread, with `mutex_` guarding the state it shares
 * with callers. `save` leaves bytes in `waiting_` and wakes `run`, which takes them, writes,
 * stores the outcome and then wakes `finish`.
 */
#include "engine/PreferencesWriter.h"

#include <utility>

namespace qm {

PreferencesWriter::PreferencesWriter(Write write) : write_(std::move(write)) {}

PreferencesWriter::~PreferencesWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PreferencesWriter::save(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(bytes);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void PreferencesWriter::finish() {
    std::unique_lock lock(mutex_);
    // Both tests are needed: bytes being written have already left `waiting_`.
    ended_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<FileResult> PreferencesWriter::takeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void PreferencesWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        // Stopping, it still writes what waits: the last save of a game that closes must reach the disk.
        if (!waiting_) return;
        std::string bytes = std::move(*waiting_);
        waiting_.reset();
        // Set under the same lock that emptied `waiting_`, so `finish` can't see both down before
        // the write.
        writing_ = true;
        // Released during the write so that `save` need not wait for the disk.
        lock.unlock();
        FileResult result = write_(bytes);
        lock.lock();
        writing_ = false;
        outcome_ = std::move(result);
        ended_.notify_all();
    }
}

}  // namespace qm
