/*
 * Turns each starter call into a TweenTarget, a write function with an identity and often a read
 * function, and hands it to TweenSystem, which keeps the record and moves it once a frame. The
 * Tween returned holds a weak reference to that record, and the chained settings write straight
 * into it. Adding a tween does not advance it, so settings chained to the starter are in place
 * before the start value is read. Once the record has ended or been dropped, the settings and kill
 * do nothing.
 */
#include "engine/Tween.h"

#include "engine/TweenSystem.h"

namespace qm {
namespace {

using Vec3Get = glm::vec3 (*)(const Object&);
using Vec3Set = void (*)(Object&, const glm::vec3&);

glm::vec3 getScale(const Object& o) {
    return o.localScale();
}
void setScale(Object& o, const glm::vec3& v) {
    o.setLocalScale(v);
}
glm::vec3 getLocal(const Object& o) {
    return o.localPosition();
}
void setLocal(Object& o, const glm::vec3& v) {
    o.setLocalPosition(v);
}
glm::vec3 getWorld(const Object& o) {
    return o.position();
}
void setWorld(Object& o, const glm::vec3& v) {
    o.setPosition(v);
}
glm::vec3 getEuler(const Object& o) {
    return o.localEuler();
}
void setEuler(Object& o, const glm::vec3& v) {
    o.setLocalEuler(v);
}

// A transform property of `object`, whole or one axis (`axis` 0..2, or -1 for all three).
TweenTarget transformTarget(Handle<Object> object, uint32_t channels, int axis, Vec3Get get, Vec3Set set) {
    TweenTarget target;
    target.owner = object;
    target.channels = channels;
    // The handle is captured, not a pointer, and followed at each call; TweenSystem checks that
    // the owner is alive before it advances the tween.
    target.read = [object, axis, get] {
        glm::vec3 now = get(*object);
        // A single axis is copied into all four parts, matching the glm::vec4(to) of the one-axis
        // starters; the write takes x alone.
        return axis < 0 ? glm::vec4(now, 0.0f) : glm::vec4(now[axis]);
    };
    target.write = [object, axis, get, set](const glm::vec4& value) {
        Object& o = *object;
        // Read afresh at each write, so that a one-axis tween keeps what others have done to the
        // other axes: with x at 5 from another tween, writing y leaves x at 5.
        glm::vec3 next = get(o);
        if (axis < 0) {
            next = glm::vec3(value);
        } else {
            next[axis] = value.x;
        }
        set(o, next);
    };
    return target;
}

uint32_t axisChannel(uint32_t firstChannel, int axis) {
    // Relies on the X, Y and Z bits of a property being consecutive: kRotationX is bit 6, so axis
    // 2 gives bit 8, kRotationZ.
    return firstChannel << axis;
}

}  // namespace

Tween Tween::scale(Handle<Object> target, const glm::vec3& to, float seconds) {
    return start(transformTarget(target, tween_channel::kScale, -1, getScale, setScale), glm::vec4(to, 0.0f),
                 seconds);
}

Tween Tween::move(Handle<Object> target, const glm::vec3& to, float seconds) {
    return start(transformTarget(target, tween_channel::kPosition, -1, getWorld, setWorld),
                 glm::vec4(to, 0.0f), seconds);
}

Tween Tween::moveX(Handle<Object> target, float to, float seconds) {
    return start(transformTarget(target, axisChannel(tween_channel::kPositionX, 0), 0, getWorld, setWorld),
                 glm::vec4(to), seconds);
}

Tween Tween::moveY(Handle<Object> target, float to, float seconds) {
    return start(transformTarget(target, axisChannel(tween_channel::kPositionX, 1), 1, getWorld, setWorld),
                 glm::vec4(to), seconds);
}

Tween Tween::moveLocal(Handle<Object> target, const glm::vec3& to, float seconds) {
    return start(transformTarget(target, tween_channel::kPosition, -1, getLocal, setLocal),
                 glm::vec4(to, 0.0f), seconds);
}

Tween Tween::moveLocalX(Handle<Object> target, float to, float seconds) {
    return start(transformTarget(target, axisChannel(tween_channel::kPositionX, 0), 0, getLocal, setLocal),
                 glm::vec4(to), seconds);
}

Tween Tween::moveLocalY(Handle<Object> target, float to, float seconds) {
    return start(transformTarget(target, axisChannel(tween_channel::kPositionX, 1), 1, getLocal, setLocal),
                 glm::vec4(to), seconds);
}

Tween Tween::rotate(Handle<Object> target, const glm::vec3& degrees, float seconds) {
    return start(transformTarget(target, tween_channel::kRotation, -1, getEuler, setEuler),
                 glm::vec4(degrees, 0.0f), seconds);
}

Tween Tween::rotateZ(Handle<Object> target, float degrees, float seconds) {
    return start(transformTarget(target, axisChannel(tween_channel::kRotationX, 2), 2, getEuler, setEuler),
                 glm::vec4(degrees), seconds);
}

Tween Tween::value(Handle<Object> owner, std::string property, float from, float to, float seconds,
                   std::function<void(float)> set) {
    // No channels, so the name alone decides what this replaces, and an empty name replaces
    // nothing. The read function is left empty because from, below, gives the start before the
    // tween can begin.
    TweenTarget target{
        owner, 0, std::move(property), {}, [set = std::move(set)](const glm::vec4& v) { set(v.x); }};
    return start(std::move(target), glm::vec4(to), seconds).from(from);
}

Tween Tween::value(Handle<Object> owner, std::string property, const glm::vec2& from, const glm::vec2& to,
                   float seconds, std::function<void(const glm::vec2&)> set) {
    TweenTarget target{
        owner, 0, std::move(property), {}, [set = std::move(set)](const glm::vec4& v) { set(glm::vec2(v)); }};
    return start(std::move(target), glm::vec4(to, 0.0f, 0.0f), seconds).from(from);
}

Tween Tween::value(Handle<Object> owner, std::string property, const glm::vec3& from, const glm::vec3& to,
                   float seconds, std::function<void(const glm::vec3&)> set) {
    TweenTarget target{
        owner, 0, std::move(property), {}, [set = std::move(set)](const glm::vec4& v) { set(glm::vec3(v)); }};
    return start(std::move(target), glm::vec4(to, 0.0f), seconds).from(from);
}

Tween Tween::start(TweenTarget target, const glm::vec4& to, float seconds) {
    // The system's list owns the record; dropping the returned Tween does not stop the motion.
    return Tween(TweenSystem::add(std::move(target), to, seconds));
}

void Tween::killAll(Handle<Object> target) {
    TweenSystem::killAll(target);
}
bool Tween::isTweening(Handle<Object> target) {
    return TweenSystem::any(target);
}

TweenRecord* Tween::live() const {
    auto record = record_.lock();
    // The raw pointer outlives the lock because the system's list still holds the record. A tween
    // added without an owner has already ended, so this gives null and its actions are never
    // stored.
    return record && !record->ended ? record.get() : nullptr;
}

Tween& Tween::delay(float seconds) {
    // A negative delay counts as none.
    if (auto* r = live(); r && !r->begun) r->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::ease(Ease curve) {
    // The curve is looked up at every write, so a change during the motion shows at the next one.
    if (auto* r = live()) r->curve = curve;
    return *this;
}

Tween& Tween::from(const glm::vec4& value) {
    // Ignored once the tween has begun, since its start value is settled by then.
    if (auto* r = live(); r && !r->begun) {
        r->from = value;
        r->hasFrom = true;
    }
    return *this;
}

Tween& Tween::loops(int count, TweenLoop mode) {
    if (auto* r = live()) {
        // Any negative count means endless, and 0 still plays once: -3 becomes kForever, 0 becomes
        // 1.
        r->passes = count < 0 ? kForever : std::max(count, 1);
        r->mode = mode;
    }
    return *this;
}

Tween& Tween::unscaled(bool on) {
    if (auto* r = live()) r->unscaled = on;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    // There is one slot for each kind of action, so a second call replaces the first.
    if (auto* r = live()) r->onComplete = std::move(action);
    return *this;
}

Tween& Tween::onEnd(std::function<void()> action) {
    if (auto* r = live()) r->onEnd = std::move(action);
    return *this;
}

Tween& Tween::onLoop(std::function<void()> action) {
    if (auto* r = live()) r->onLoop = std::move(action);
    return *this;
}

Tween& Tween::bind(Handle<Component> component) {
    // Holds one component: binding again, as after color or alpha, which bind their renderer,
    // drops the earlier one.
    if (auto* r = live()) r->bound = component;
    return *this;
}

bool Tween::running() const {
    auto* r = live();
    // Stricter than live: false as soon as the owner or bound component is lost, even before the
    // system's next turn marks the record ended.
    return r && TweenSystem::alive(*r);
}

void Tween::kill() {
    // The record is marked ended before its onEnd runs, so a kill from inside that action does
    // nothing.
    if (auto record = record_.lock(); record && !record->ended) TweenSystem::cut(record);
}

}  // namespace qm
