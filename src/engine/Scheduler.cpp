/*
 * Keeps two process-wide lists, delayed calls and suspended coroutines, and works through both in
 * run, calls first. An entry that ends or is cancelled is emptied in place and erased after the
 * walk, because actions and routines may call back into the scheduler while a list is being
 * walked. A routine's first stretch runs inside start and later ones inside run, both through
 * resume, which notes who is executing so that stop and currentOwner can tell.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace qm {
namespace {

// An empty `action` marks an entry as cancelled or already run; run erases it.
struct Delayed {
    Handle<Component> owner;
    std::function<void()> action;
    // In seconds, on the clock that `unscaled` picks.
    double due;
    bool unscaled;
};

// The entry owns the coroutine's frame: dropping the handle frees nothing, so destroy must come
// first. An empty `routine` marks a finished entry.
struct Running {
    Handle<Component> owner;
    Routine::Handle routine;
};

std::vector<Delayed>& delayed() {
    static std::vector<Delayed> list;
    return list;
}

std::vector<Running>& running() {
    static std::vector<Running> list;
    return list;
}

// The routine being resumed, and whether it asked to be stopped meanwhile.
Routine::Handle executing;
Handle<Component> executingOwner;
bool stopExecuting = false;

// Resumes `routine` once; returns false when it has ended (or failed, or was stopped) and was destroyed.
bool resume(const Running& entry) {
    Component* owner = entry.owner.get();
    Object* object = owner ? &owner->object() : nullptr;
    // The wait just met is dropped; a routine that then suspends without setting a new one goes on
    // at the next turn.
    entry.routine.promise().ready = nullptr;
    // One routine may start another, which resumes inside it, so the outer one's state is kept
    // here and put back afterwards.
    Routine::Handle outerRoutine = executing;
    Handle<Component> outerOwner = executingOwner;
    bool outerStop = stopExecuting;
    executing = entry.routine;
    executingOwner = entry.owner;
    stopExecuting = false;
    entry.routine.resume();
    bool stopped = stopExecuting;
    executing = outerRoutine;
    executingOwner = outerOwner;
    stopExecuting = outerStop;
    if (stopped) {
        entry.routine.destroy();
        return false;
    }
    // The exception was stored in the promise; rethrowing it inside the guard reports it against
    // the owner's object.
    if (auto error = entry.routine.promise().error) {
        entry.routine.promise().error = nullptr;
        Lifecycle::guard(object, "routine", [&] { std::rethrow_exception(error); });
    }
    if (entry.routine.done()) {
        entry.routine.destroy();
        return false;
    }
    return true;
}

}  // namespace

// At time 10 with `seconds` 0.5 the call is due at 10.5 and runs in the first turn whose clock has
// reached that.
void Scheduler::invoke(Handle<Component> owner, std::function<void()> action, float seconds, bool unscaled) {
    double now = unscaled ? Time::unscaledTime() : Time::time();
    delayed().push_back({owner, std::move(action), now + seconds, unscaled});
}

// Empties the entries instead of erasing them, since an action may call this while run is walking
// the list by index.
void Scheduler::cancelInvokes(Handle<Component> owner) {
    for (auto& entry : delayed())
        if (entry.owner == owner) entry.action = nullptr;
}

void Scheduler::start(Handle<Component> owner, Routine routine) {
    Running entry{owner, routine.release()};
    if (!entry.routine) return;
    // Runs the routine at once up to its first suspension; one that ends there never enters the
    // list.
    if (resume(entry)) running().push_back(entry);
}

void Scheduler::stop(Handle<Component> owner) {
    // A coroutine must not be destroyed while it runs, so the executing one is only flagged and
    // resume destroys it once it suspends.
    if (executing && executingOwner == owner) stopExecuting = true;
    for (auto& entry : running())
        if (entry.owner == owner && entry.routine && entry.routine != executing) {
            entry.routine.destroy();
            entry.routine = {};
        }
}

void Scheduler::run() {
    // Delayed calls that come due; new ones made by an action wait for the next frame.
    auto& calls = delayed();
    size_t count = calls.size();
    for (size_t i = 0; i < count; ++i) {
        Delayed& entry = calls[i];
        if (!entry.action) continue;
        Component* owner = entry.owner.get();
        if (!owner || owner->object().destroying()) {
            entry.action = nullptr;
            continue;
        }
        double now = entry.unscaled ? Time::unscaledTime() : Time::time();
        if (now < entry.due) continue;
        // Moved out before the call: the action may add calls, which can reallocate the list and
        // leave `entry` dangling. The explicit null matters too, as a moved-from function need not
        // be empty.
        auto action = std::move(entry.action);
        entry.action = nullptr;
        Lifecycle::guard(&owner->object(), "delayed call", action);
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const Delayed& d) { return !d.action; }),
                calls.end());

    auto& routines = running();
    count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because resuming may start routines and reallocate the list; for the same reason
        // the slot is emptied by index below.
        Running entry = routines[i];
        if (!entry.routine) continue;
        Component* owner = entry.owner.get();
        if (!owner || owner->object().destroying()) {
            entry.routine.destroy();
            routines[i].routine = {};
            continue;
        }
        auto& ready = entry.routine.promise().ready;
        if (ready && !ready()) continue;
        if (!resume(entry)) routines[i].routine = {};
    }
    routines.erase(
        std::remove_if(routines.begin(), routines.end(), [](const Running& r) { return !r.routine; }),
        routines.end());
}

void Scheduler::clear() {
    delayed().clear();
    for (auto& entry : running())
        if (entry.routine) entry.routine.destroy();
    running().clear();
}

Handle<Component> Scheduler::currentOwner() {
    return executingOwner;
}

// Emptied entries count too until run erases them.
int Scheduler::pending() {
    return static_cast<int>(delayed().size() + running().size());
}

}  // namespace qm
