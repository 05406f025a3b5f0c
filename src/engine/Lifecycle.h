#pragma once
// Runs the engine's frame: the steps of every component in creation order, the systems that other parts of
// the engine register (input, tweens, animation, contacts, saving), and the destruction of what was
// destroyed. Also owns build scopes, which hold back awake until a whole tree and its fields exist.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"

namespace qm {

class Component;
class Object;

class Lifecycle {
  public:
    // Where a registered system runs within a frame.
    enum class Phase {
        Input,        // before starts and updates: pointer and key dispatch
        AfterUpdate,  // after every update: delayed calls, routines, tweens
        BeforeLate,   // animation, trigger contacts
        AfterLate,    // after every late update
        EndOfFrame,   // after destruction and scene changes: saving
    };
    static void addSystem(Phase phase, std::string name, std::function<void()> system);
    // Drops every system whose name starts with `prefix` (for tests that set up their own).
    static void removeSystems(std::string_view prefix);

    // One frame, after Time::advance.
    static void step();
    // Destroys every object, in creation order, as closing the window does.
    static void destroyEverything();
    // Destroys now what was destroyed during this frame.
    static void flushDestroyed();

    // While a scope is open, components added to active objects wake when the outermost scope closes.
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Runs one step of a component or system. An exception is logged with the object's path (or `where`) and
    // the step's name, and counted; the frame goes on.
    template <class Body>
    static void guard(const Object* where, std::string_view step, Body&& body) {
        try {
            body();
        } catch (const std::exception& failure) {
            failed(where, {}, step, failure.what());
        } catch (...) {
            failed(where, {}, step, "unknown exception");
        }
    }
    template <class Body>
    static void guard(std::string_view where, std::string_view step, Body&& body) {
        try {
            body();
        } catch (const std::exception& failure) {
            failed(nullptr, where, step, failure.what());
        } catch (...) {
            failed(nullptr, where, step, "unknown exception");
        }
    }
    static void failed(const Object* object, std::string_view where, std::string_view step,
                       std::string_view cause);
    static int failedSteps();
    static void resetFailedSteps();

    // Used by Object and Component.
    static uint64_t nextOrder();
    static void added(Component& component);
    static void activated(Object& object);
    static void deactivated(Object& object);
    static void enabledChanged(Component& component);
    static void queueDestroy(Object& object);
    static void named(Object& object, const std::string& before);
    static void tagged(Object& object, const std::string& before);
    static void created(Object& object);
    static const std::vector<Handle<Object>>& allNamed(std::string_view name);
    static const std::vector<Handle<Object>>& allTagged(std::string_view tag);
    static const std::vector<Handle<Object>>& allObjects();
};

}  // namespace qm
