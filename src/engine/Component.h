#pragma once
// Base of every behaviour attached to an object. The engine calls the steps that a component overrides, in
// creation order: awake (once the whole tree it was built in exists; for an inactive object at its first
// activation), onEnable, start (before its first update), update and lateUpdate every frame, onDisable, and
// onDestroy at the end of the frame in which its object was destroyed. A step that throws is logged with the
// object's path and ends only that step.

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace qm {

class Collider;
class Object;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const;
    Handle<Object> objectHandle() const { return object_; }
    Handle<Component> handle() const { return Handle<Component>(id_); }
    template <class T>
    Handle<T> handleAs() const {
        return handle().template as<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs `action` after `seconds` of scaled (or unscaled) time, unless this component is destroyed first.
    void invoke(std::function<void()> action, float seconds, bool unscaled = false);
    void cancelInvokes();
    // Runs a routine owned by this component; it ends when the component is destroyed or disabled, or its
    // object deactivated.
    void startRoutine(Routine routine);
    void stopRoutines();

    // The engine's calls. Override what the component needs.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The pointer went down on this object's collider, and came up again after a press that began here.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    // The pointer came up over the collider it went down on.
    virtual void onPointerClick() {}
    // A trigger collider of this object began to touch `other`.
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    // The application came back from the background.
    virtual void onApplicationResume() {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // Calls update or lateUpdate; false when the component does not override it, so it need not be called
    // again.
    bool runUpdate();
    bool runLateUpdate();

  private:
    friend class Object;
    friend class Lifecycle;
    friend struct LifecycleAccess;

    static inline bool baseStepRan_ = false;

    Handle<Object> object_;
    SlotTable::Id id_;
    uint64_t order_ = 0;  // creation order, for stepping
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run and onDisable has not
};

}  // namespace qm
