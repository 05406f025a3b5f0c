#pragma once
// Runs the delayed calls and routines of components once a frame, after every update, and drops those whose
// owner is gone.

#include <functional>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace qm {

class Component;

class Scheduler {
  public:
    static void invoke(Handle<Component> owner, std::function<void()> action, float seconds, bool unscaled);
    static void cancelInvokes(Handle<Component> owner);
    static void start(Handle<Component> owner, Routine routine);
    static void stop(Handle<Component> owner);
    // One frame's turn; registered with the lifecycle by the engine.
    static void run();
    // Drops everything, as at the end of the process.
    static void clear();
    static int pending();
    // The owner of the routine that is running now, if any.
    static Handle<Component> currentOwner();
};

}  // namespace qm
