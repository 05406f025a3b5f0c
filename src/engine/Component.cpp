/*
 * Connects a component to the engine's services: enabling goes to Lifecycle, while delayed calls
 * and routines go to Scheduler under the component's own handle. The base steps raise one shared
 * flag, from which the run methods learn whether a subclass overrides them.
 */
#include "engine/Component.h"

#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace qm {

Object& Component::object() const {
    return *object_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    const Object* owner = object_.get();
    return live_ && owner && owner->activeInHierarchy() && !owner->destroying();
}

void Component::update() {
    // An override must not call this base version, or runUpdate() returns false as if nothing were
    // overridden.
    baseStepRan_ = true;
}
void Component::lateUpdate() {
    baseStepRan_ = true;
}

bool Component::runUpdate() {
    baseStepRan_ = false;
    update();
    return !baseStepRan_;
}

bool Component::runLateUpdate() {
    baseStepRan_ = false;
    lateUpdate();
    return !baseStepRan_;
}

void Component::invoke(std::function<void()> action, float seconds, bool unscaled) {
    Scheduler::invoke(handle(), std::move(action), seconds, unscaled);
}

void Component::cancelInvokes() {
    Scheduler::cancelInvokes(handle());
}

void Component::startRoutine(Routine routine) {
    Scheduler::start(handle(), std::move(routine));
}

void Component::stopRoutines() {
    Scheduler::stop(handle());
}

}  // namespace qm
