/*
 * Holds the ownership of a coroutine frame and the conditions that a suspended routine waits on. A
 * Routine destroys its frame unless the handle was moved or released, and a wait stores a due time
 * in a closure that is tested again later.
 */
#include "engine/Routine.h"

#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace qm {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> outer) {
    // The flag is shared because the inner frame may be gone when the outer routine tests it, and
    // it is copied before the move empties handle_.
    std::shared_ptr<bool> finished = handle_.promise().finished;
    outer.promise().ready = [finished] { return *finished; };
    Scheduler::start(Scheduler::currentOwner(), std::move(*this));
}

namespace wait {

Until seconds(float seconds) {
    // Due time is fixed when the wait is made, not when it is awaited: seconds(2) made at time 10
    // ends at 12.
    double due = Time::time() + seconds;
    return {[due] { return Time::time() >= due; }};
}

Until unscaledSeconds(float seconds) {
    double due = Time::unscaledTime() + seconds;
    return {[due] { return Time::unscaledTime() >= due; }};
}

Until frames(int count) {
    int64_t due = Time::frame() + count;
    return {[due] { return Time::frame() >= due; }};
}

Until until(std::function<bool()> condition) {
    return {std::move(condition)};
}

}  // namespace wait
}  // namespace qm
