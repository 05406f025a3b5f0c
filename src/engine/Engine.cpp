/*
 * Installs the per-frame systems into Lifecycle's phases once, then drives each frame by advancing
 * the clock and stepping Lifecycle.
 */
#include "engine/Engine.h"

#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/TriggerContacts.h"
#include "engine/TweenSystem.h"

namespace qm {
namespace {
bool running = false;
}

void Engine::start() {
    // A second call must not install the systems twice. The flag outlasts shutdown(), so start()
    // does nothing after it either.
    if (running) return;
    running = true;
    using Phase = Lifecycle::Phase;
    Lifecycle::addSystem(Phase::Input, "engine.input", [] { Input::applyQueued(); });
    Lifecycle::addSystem(Phase::AfterUpdate, "engine.scheduler", [] { Scheduler::run(); });
    Lifecycle::addSystem(Phase::AfterUpdate, "engine.tweens", [] { TweenSystem::run(); });
    Lifecycle::addSystem(Phase::BeforeLate, "engine.animation", [] { Animator::runAll(); });
    Lifecycle::addSystem(Phase::BeforeLate, "engine.contacts", [] { TriggerContacts::step(); });
    Lifecycle::addSystem(Phase::EndOfFrame, "engine.scenes", [] { Scenes::run(); });
}

void Engine::frame(float seconds) {
    // The clock moves first, so everything stepped below sees this frame's time.
    Time::advance(seconds);
    Lifecycle::step();
}

void Engine::shutdown() {
    // Objects go first, so any work queued during their teardown is dropped by the clears that
    // follow.
    Lifecycle::destroyEverything();
    quitRequested_ = false;
    Scheduler::clear();
    TweenSystem::clear();
    Scenes::clear();
    Input::reset();
    TriggerContacts::reset();
}

bool Engine::started() {
    return running;
}

}  // namespace qm
