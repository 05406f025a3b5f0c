/*
 * Holds the engine's one shared state (systems, step lists, queues, name and tag indexes) and runs
 * each frame over it. Objects and components report what happened to them; those calls wake or
 * disable components at once, or queue the work. step() then starts queued components, runs
 * updates, late updates and systems in a fixed order, and near the end destroys what was queued
 * for it. Component callbacks and systems go through guard, so one that throws does not stop the
 * rest.
 */
#include "engine/Lifecycle.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace qm {
namespace {

struct System {
    std::string name;
    std::function<void()> run;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using Index = std::unordered_map<std::string, std::vector<Handle<Object>>, StringHash, std::equal_to<>>;

// The components of one per-frame step, in creation order. A busy scene holds many that never run (on
// inactive objects, or not yet started), so the places of those that ran are kept: while nothing has been
// enabled, disabled, started, added or destroyed since, only they are looked at.
struct StepList {
    std::vector<Handle<Component>> all;
    std::vector<uint32_t> ran;
    uint64_t ranAt = 0;  // the change count when `ran` was taken; 0 for none
};

struct State {
    std::vector<System> systems[5];
    std::vector<Handle<Object>> objects;
    Index names;
    Index tags;
    StepList updaters;
    StepList lateUpdaters;
    std::vector<Handle<Component>> startQueue;
    std::vector<Handle<Component>> pendingAwake;
    std::vector<Handle<Object>> destroyQueue;
    int buildDepth = 0;
    int failed = 0;
    uint64_t order = 0;
    size_t deadObjects = 0;
    uint64_t changes = 1;  // counts what can change which components step
};

State& state() {
    static State instance;
    return instance;
}

const std::vector<Handle<Object>> kNone;

void runSystems(Lifecycle::Phase phase) {
    auto& list = state().systems[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) Lifecycle::guard(list[i].name, "system", list[i].run);
}

}  // namespace

// The lifecycle's view of the private state of components and objects.
struct LifecycleAccess {
    static void enable(Component& component);
    static void disable(Component& component);
    static void wake(Component& component);
    static void destroyTree(Object& object);
    static void markStarted(Component& component) {
        component.started_ = true;
        ++state().changes;
    }
};

namespace {
using A = LifecycleAccess;
}  // namespace

void LifecycleAccess::enable(Component& component) {
    // Set before the callback, so that an onEnable that deactivates its own object finds the
    // component live and gets its onDisable.
    component.live_ = true;
    ++state().changes;
    Lifecycle::guard(&component.object(), "onEnable", [&] { component.onEnable(); });
    // Queued at each enabling until it has started, so one component can be in the queue twice;
    // step() skips the second.
    if (!component.started_) state().startQueue.push_back(component.handle());
}

void LifecycleAccess::disable(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    ++state().changes;
    component.stopRoutines();
    Lifecycle::guard(&component.object(), "onDisable", [&] { component.onDisable(); });
}

// Runs awake once in a component's life, even when the component is disabled, then onEnable if it
// is enabled and not yet live. A repeated call does nothing more, which the queues rely on, as
// they may hold doubles.
void LifecycleAccess::wake(Component& component) {
    Object& object = component.object();
    if (!component.awoken_) {
        component.awoken_ = true;
        Lifecycle::guard(&object, "awake", [&] { component.awake(); });
    }
    // Checked after awake, which may itself have deactivated or destroyed the object.
    if (object.destroying() || !object.activeInHierarchy()) return;
    if (component.enabled_ && !component.live_) enable(component);
}

namespace {

// Keeps the list oldest first, because Object::find takes the first match. With orders 3 and 9 in
// the list, order 5 goes in before the 9.
void insertByOrder(std::vector<Handle<Object>>& list, Object& object) {
    auto at =
        std::upper_bound(list.begin(), list.end(), object.order(), [](uint64_t order, const auto& other) {
            const Object* found = other.get();
            return found && order < found->order();
        });
    list.insert(at, object.handle());
}

void removeFrom(Index& index, const std::string& key, const Handle<Object>& object) {
    auto found = index.find(key);
    if (found == index.end()) return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    if (list.empty()) index.erase(found);
}

// Steps every component of `list` that is live and started; drops the ones whose step is the base's.
template <class Call>
void stepAll(StepList& list, const char* name, Call call) {
    State& s = state();
    // Fixed at the start, so components added by a step wait for the next pass. Entries are
    // reached by index, as such an addition may move the vector's storage.
    const size_t count = list.all.size();
    const uint64_t before = s.changes;
    bool compact = false;
    std::vector<uint32_t> ran;
    // Steps the entry at `i`; true when it ran.
    auto stepOne = [&](size_t i) {
        Component* component = list.all[i].get();
        if (!component) {
            compact = true;
            return false;
        }
        if (!component->isActiveAndEnabled() || !component->started()) return false;
        // Stays true when the step throws, so a component whose update fails keeps its place and
        // is tried again next frame.
        bool overridden = true;
        Lifecycle::guard(&component->object(), name, [&] { overridden = call(*component); });
        if (!overridden) {
            list.all[i].reset();
            compact = true;
        }
        return true;
    };
    size_t next = 0;  // the first entry not yet looked at
    // Say 1000 entries, of which 3, 40 and 700 ran last time. With the count unchanged, just those
    // three are visited. If 40 changes something, `next` is 41 and the loop further down looks at
    // 41 to 999.
    if (list.ranAt == before) {
        for (uint32_t i : list.ran) {
            if (i >= count) break;
            if (stepOne(i)) ran.push_back(i);
            next = i + 1;
            // A step changed what runs: the rest of the list is looked at whole.
            if (s.changes != before) break;
        }
        if (s.changes == before) next = count;
    }
    for (size_t i = next; i < count; ++i)
        if (stepOne(i)) ran.push_back(static_cast<uint32_t>(i));
    if (compact) {
        list.all.erase(std::remove_if(list.all.begin(), list.all.end(), [](auto& c) { return !c; }),
                       list.all.end());
        // Erasing shifts the later entries, so the places in `ran` would point at the wrong ones.
        // The change count starts at 1, so 0 does not match it and forces a whole scan.
        list.ranAt = 0;
        return;
    }
    list.ran = std::move(ran);
    // A change during this pass may have made a skipped entry runnable, so the places are trusted
    // next time only if there was none.
    list.ranAt = s.changes == before ? before : 0;
}

}  // namespace

// Runs the ending callbacks, parent before children, and takes the objects out of the indexes;
// Object::release frees the memory afterwards. A component that never awoke gets no onDestroy.
void LifecycleAccess::destroyTree(Object& object) {
    for (auto& component : object.components()) {
        if (component->live_) A::disable(*component);
        if (component->awoken_) Lifecycle::guard(&object, "onDestroy", [&] { component->onDestroy(); });
    }
    for (auto kid : std::vector<Handle<Object>>(object.children()))
        if (Object* next = kid.get()) A::destroyTree(*next);
    State& s = state();
    removeFrom(s.names, object.name(), object.handle());
    if (!object.tag().empty()) removeFrom(s.tags, object.tag(), object.handle());
    ++s.deadObjects;
}

void Lifecycle::addSystem(Phase phase, std::string name, std::function<void()> system) {
    state().systems[static_cast<int>(phase)].push_back({std::move(name), std::move(system)});
}

void Lifecycle::removeSystems(std::string_view prefix) {
    for (auto& list : state().systems)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const System& system) { return system.name.starts_with(prefix); }),
                   list.end());
}

void Lifecycle::step() {
    State& s = state();
    runSystems(Phase::Input);

    std::vector<Handle<Component>> starting;
    // Emptied before the loop, so a component enabled during a start waits for the next frame, for
    // both its start and its first update.
    starting.swap(s.startQueue);
    for (auto& handle : starting) {
        Component* component = handle.get();
        // One disabled meanwhile is dropped here; enabling it again queues it anew.
        if (!component || component->started() || !component->isActiveAndEnabled()) continue;
        // Marked before the call, so a start that throws is not repeated and the component still
        // gets its updates.
        LifecycleAccess::markStarted(*component);
        guard(&component->object(), "start", [&] { component->start(); });
    }

    stepAll(s.updaters, "update", [](Component& c) { return c.runUpdate(); });
    runSystems(Phase::AfterUpdate);
    runSystems(Phase::BeforeLate);
    stepAll(s.lateUpdaters, "lateUpdate", [](Component& c) { return c.runLateUpdate(); });
    runSystems(Phase::AfterLate);
    flushDestroyed();
    runSystems(Phase::EndOfFrame);
}

void Lifecycle::flushDestroyed() {
    State& s = state();
    // An onDestroy may destroy further objects, so batches are taken until none is left.
    while (!s.destroyQueue.empty()) {
        std::vector<Handle<Object>> batch;
        batch.swap(s.destroyQueue);
        std::sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
            const Object* left = a.get();
            const Object* right = b.get();
            return (left ? left->order() : 0) < (right ? right->order() : 0);
        });
        for (auto& handle : batch) {
            Object* object = handle.get();
            if (!object) continue;
            // Take a child of order 3 under a parent of order 7, both queued: the child comes up
            // first and is skipped. With the parent first, the child's handle is already empty.
            if (Object* parent = object->parent().get()) {
                // Destroyed together with its parent: that destroys it.
                if (parent->destroying()) continue;
            }
            A::destroyTree(*object);
            Object::release(*object);
        }
    }
    // Handles of freed objects stay in `objects` and are cleared out in bulk: with 300 dead, that
    // happens if the list holds fewer than 600.
    if (s.deadObjects > 256 && s.deadObjects * 2 > s.objects.size()) {
        s.objects.erase(std::remove_if(s.objects.begin(), s.objects.end(), [](auto& o) { return !o; }),
                        s.objects.end());
        s.deadObjects = 0;
    }
}

void Lifecycle::destroyEverything() {
    for (auto handle : Object::roots())
        if (Object* object = handle.get()) object->destroy();
    flushDestroyed();
}

Lifecycle::BuildScope::BuildScope() {
    ++state().buildDepth;
}

Lifecycle::BuildScope::~BuildScope() {
    State& s = state();
    // Only the outermost scope wakes anything. The depth is 0 from here on, so a component added
    // by an awake wakes at once through added().
    if (--s.buildDepth > 0) return;
    // Components made while waking others wake in turn.
    while (!s.pendingAwake.empty()) {
        std::vector<Handle<Component>> waking;
        // An awake may open a scope of its own, whose closing drains pendingAwake; the swap keeps
        // the batch walked here out of its reach.
        waking.swap(s.pendingAwake);
        for (auto& handle : waking) {
            // A component on an inactive object is dropped here; activated() wakes it later.
            Component* component = handle.get();
            if (component && component->object().activeInHierarchy() && !component->object().destroying())
                A::wake(*component);
        }
    }
}

void Lifecycle::failed(const Object* object, std::string_view where, std::string_view step,
                       std::string_view cause) {
    ++state().failed;
    log::error("{} failed in {}: {}", step, object ? object->path() : std::string(where), cause);
}

int Lifecycle::failedSteps() {
    return state().failed;
}
void Lifecycle::resetFailedSteps() {
    state().failed = 0;
}
uint64_t Lifecycle::nextOrder() {
    return ++state().order;
}

void Lifecycle::added(Component& component) {
    State& s = state();
    // Joins both lists, even when inactive or without an update of its own; stepAll learns that
    // from the first call.
    s.updaters.all.push_back(component.handle());
    s.lateUpdaters.all.push_back(component.handle());
    ++s.changes;
    if (!component.object().activeInHierarchy()) return;
    if (s.buildDepth > 0) {
        s.pendingAwake.push_back(component.handle());
    } else {
        A::wake(component);
    }
}

void Lifecycle::activated(Object& object) {
    State& s = state();
    for (auto& component : object.components()) {
        if (s.buildDepth > 0 && !component->awoken()) {
            s.pendingAwake.push_back(component->handle());
        } else {
            A::wake(*component);
        }
    }
}

void Lifecycle::deactivated(Object& object) {
    for (auto& component : object.components()) A::disable(*component);
}

void Lifecycle::enabledChanged(Component& component) {
    Object& object = component.object();
    // An inactive object needs nothing now: wake reads the enabled flag when the object is
    // activated.
    if (!object.activeInHierarchy() || object.destroying()) return;
    if (!component.enabled()) {
        A::disable(component);
    } else if (!component.awoken() && state().buildDepth > 0) {
        state().pendingAwake.push_back(component.handle());
    } else {
        A::wake(component);
    }
}

void Lifecycle::queueDestroy(Object& object) {
    ++state().changes;
    state().destroyQueue.push_back(object.handle());
}

void Lifecycle::created(Object& object) {
    State& s = state();
    s.objects.push_back(object.handle());
    s.names[object.name()].push_back(object.handle());
}

// Expects the new name to be set already. An older object must come before younger ones of that
// name, which appending would not give.
void Lifecycle::named(Object& object, const std::string& before) {
    State& s = state();
    removeFrom(s.names, before, object.handle());
    insertByOrder(s.names[object.name()], object);
}

void Lifecycle::tagged(Object& object, const std::string& before) {
    State& s = state();
    if (!before.empty()) removeFrom(s.tags, before, object.handle());
    if (!object.tag().empty()) insertByOrder(s.tags[object.tag()], object);
}

// Hands out the index's own list. Creating, renaming or destroying an object of this name changes
// or removes it, so do not hold the reference across such calls.
const std::vector<Handle<Object>>& Lifecycle::allNamed(std::string_view name) {
    auto found = state().names.find(name);
    return found == state().names.end() ? kNone : found->second;
}

const std::vector<Handle<Object>>& Lifecycle::allTagged(std::string_view tag) {
    auto found = state().tags.find(tag);
    return found == state().tags.end() ? kNone : found->second;
}

const std::vector<Handle<Object>>& Lifecycle::allObjects() {
    return state().objects;
}

}  // namespace qm
