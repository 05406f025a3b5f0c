/*
 * Queues pointer, key and resume events as they are fed, then replays them in order at the frame's
 * input step, updating the polled state and calling the components' handlers. A press picks its
 * target object once and remembers it, so the release returns there wherever the pointer has
 * moved. A click follows only if the release point picks the same object. The feeding calls change
 * nothing but the queue.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/Collider.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PressPicker.h"
#include "platform/Events.h"

namespace qm {
namespace {

struct Queued {
    enum class Kind { Down, Move, Up, Key, Resume };
    Kind kind;
    glm::vec2 at{0.0f};
    std::string key;
};

struct State {
    std::vector<Queued> queue;
    std::vector<std::string> keys;  // pressed this frame
    Handle<Object> pressed;         // the object that took the press being held
};

State& state() {
    static State instance;
    return instance;
}

// Letters in upper case, every other name in lower case, so that "x", "X" and SDL's names agree.
std::string canonical(std::string_view name) {
    std::string out(name);
    if (out.size() == 1) {
        out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    } else {
        for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Calls one handler on each active and enabled component of the object. Handles are collected
// first because a handler may add or destroy components, which would upset a walk over the live
// list; each is then looked up again just before its call, so one destroyed or disabled by an
// earlier handler is skipped.
void send(const Handle<Object>& target, void (Component::*call)(), const char* step) {
    Object* object = target.get();
    if (!object) return;
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object->components()) receivers.push_back(component->handle());
    for (const auto& handle : receivers) {
        Component* component = handle.get();
        if (component && component->isActiveAndEnabled())
            Lifecycle::guard(object, step, [&] { (component->*call)(); });
    }
}

void broadcastResume() {
    // Works on its own list, so handlers may create or destroy objects during the broadcast.
    std::vector<Handle<Object>> objects = Lifecycle::allObjects();
    for (const auto& handle : objects) {
        const Object* object = handle.get();
        if (object && object->activeInHierarchy())
            send(handle, &Component::onApplicationResume, "onApplicationResume");
    }
}

}  // namespace

void Input::pointerDown(glm::vec2 screen) {
    state().queue.push_back({Queued::Kind::Down, screen});
}
void Input::pointerMove(glm::vec2 screen) {
    state().queue.push_back({Queued::Kind::Move, screen});
}
void Input::pointerUp(glm::vec2 screen) {
    state().queue.push_back({Queued::Kind::Up, screen});
}
void Input::key(std::string_view name) {
    state().queue.push_back({Queued::Kind::Key, {}, canonical(name)});
}
void Input::resume() {
    state().queue.push_back({Queued::Kind::Resume});
}

bool Input::feed(const PlatformEvent& event) {
    using Kind = PlatformEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
            pointerDown(event.position);
            return true;
        case Kind::PointerMove:
            pointerMove(event.position);
            return true;
        case Kind::PointerUp:
            pointerUp(event.position);
            return true;
        case Kind::Key:
            key(event.key);
            return true;
        case Kind::Resumed:
            resume();
            return true;
        default:
            return false;
    }
}

bool Input::keyPressed(std::string_view name) {
    const auto& keys = state().keys;
    // The name is brought to the form used when queuing, so "a" finds "A" and "Back" finds "back".
    return std::find(keys.begin(), keys.end(), canonical(name)) != keys.end();
}

Handle<Object> Input::pressedObject() {
    return held_ ? state().pressed : Handle<Object>();
}

Handle<Object> Input::pressTarget(glm::vec2 screen) {
    Collider* collider = PressPicker::colliderAt(screen);
    return collider ? collider->objectHandle() : Handle<Object>();
}

void Input::applyQueued() {
    State& s = state();
    // These flags and the keys last one frame, while held_ and the pressed object carry over until
    // the release.
    pressed_ = released_ = resumed_ = false;
    s.keys.clear();
    std::vector<Queued> queue;
    // Taking the queue out first means that events fed by a handler wait for the next frame
    // instead of growing the list being walked.
    queue.swap(s.queue);
    for (const Queued& event : queue) {
        switch (event.kind) {
            case Queued::Kind::Move:
                position_ = event.at;
                break;
            case Queued::Kind::Down: {
                position_ = event.at;
                if (held_) break;  // one pointer: a second press before a release is ignored
                // Set even when the press hits nothing; pressedObject() is then empty while the
                // pointer counts as held.
                held_ = pressed_ = true;
                s.pressed = pressTarget(event.at);
                const Object* target = s.pressed.get();
                log::info("pointer down at ({}, {}) on {}", event.at.x, event.at.y,
                          target ? target->path() : std::string("nothing"));
                send(s.pressed, &Component::onPointerDown, "onPointerDown");
                break;
            }
            case Queued::Kind::Up: {
                position_ = event.at;
                if (!held_) break;
                // State is cleared before the handlers run, so in onPointerUp pointerHeld() is
                // already false and pressedObject() empty. The local copy below keeps the target
                // for both calls.
                held_ = false;
                released_ = true;
                Handle<Object> pressed = s.pressed;
                s.pressed.reset();
                send(pressed, &Component::onPointerUp, "onPointerUp");
                // The point is picked again after onPointerUp, so an object destroyed or covered
                // by that handler gets no click. Objects are compared, not colliders: pressing one
                // collider and releasing over another of the same object still clicks. The first
                // test keeps two empty handles from counting as a match.
                if (pressed && pressTarget(event.at) == pressed)
                    send(pressed, &Component::onPointerClick, "onPointerClick");
                break;
            }
            case Queued::Kind::Key:
                s.keys.push_back(event.key);
                break;
            case Queued::Kind::Resume:
                resumed_ = true;
                broadcastResume();
                break;
        }
    }
}

// Drops a held press without calling onPointerUp or onPointerClick.
void Input::reset() {
    State& s = state();
    s.queue.clear();
    s.keys.clear();
    s.pressed.reset();
    position_ = glm::vec2(0.0f);
    held_ = pressed_ = released_ = resumed_ = false;
}

}  // namespace qm
