#pragma once
// A change of one property of an object over time: scale, position (world or local), rotation, a renderer's
// colour or alpha, or any value through a setter; with a delay, an ease curve, loops and ping-pong, scaled or
// unscaled time, and a completion action. Start one with a starter below and adjust it in the same frame:
//
//     Tween::scale(body, glm::vec3(1.0f), 0.4f).ease(Ease::OutBack).unscaled().onComplete([=] { ... });
//
// Rules of owned time:
// - The target object owns the tween. When it is destroyed (or being destroyed) the tween ends silently: no
//   more writes, no completion. `bind` adds a component whose loss also ends it, for completions that use it.
// - A new tween of a property replaces the running or waiting one of that property on that object. Position,
//   scale and rotation count per axis (a move of x leaves a running move of y alone); world and local moves
//   write the same position; colour covers alpha. Named values replace by name.
// - `onComplete` runs only when the last pass finishes. A tween that is replaced or killed does not complete:
//   where the caller's state must be settled however the motion ends (a prize paid, a spin stopped), give the
//   settling to `onEnd`, which runs once when the tween finishes, is replaced or is killed.
// - Tweens of inactive objects keep running. A dialog's closing tween clears its flags in its completion, and
//   that must happen even when something hides the dialog while it closes.
// - The start value is read when the tween begins to move (after its delay), unless `from` gave one.
// - A completion or loop action that throws is logged with the object's path and ends only that action.
// - Unscaled tweens run on unscaled time, so they move while the time scale is 0 (popups of a paused game).

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ease.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace qm {

struct TweenRecord;

// Properties a tween writes, as bits, so that a new tween finds the running one it replaces.
namespace tween_channel {
inline constexpr uint32_t kPositionX = 1u << 0, kPositionY = 1u << 1, kPositionZ = 1u << 2;
inline constexpr uint32_t kScaleX = 1u << 3, kScaleY = 1u << 4, kScaleZ = 1u << 5;
inline constexpr uint32_t kRotationX = 1u << 6, kRotationY = 1u << 7, kRotationZ = 1u << 8;
inline constexpr uint32_t kColor = 1u << 9, kAlpha = 1u << 10;
inline constexpr uint32_t kPosition = kPositionX | kPositionY | kPositionZ;
inline constexpr uint32_t kScale = kScaleX | kScaleY | kScaleZ;
inline constexpr uint32_t kRotation = kRotationX | kRotationY | kRotationZ;
}  // namespace tween_channel

// What a tween writes: the owner, the property's identity and how to read and write it. Values travel as a
// vec4 whatever their size (a float is .x, a vec2 .xy). This is the way to tween a property of your own.
struct TweenTarget {
    Handle<Object> owner;
    uint32_t channels = 0;            // built-in properties written (tween_channel bits)
    std::string property;             // or a named property of the owner
    std::function<glm::vec4()> read;  // the value at the start; may be empty when `from` is always given
    std::function<void(const glm::vec4&)> write;
};

enum class TweenLoop { Restart, PingPong };

class Tween {
  public:
    static constexpr int kForever = -1;

    static Tween scale(Handle<Object> target, const glm::vec3& to, float seconds);
    // World position.
    static Tween move(Handle<Object> target, const glm::vec3& to, float seconds);
    static Tween moveX(Handle<Object> target, float to, float seconds);
    static Tween moveY(Handle<Object> target, float to, float seconds);
    static Tween moveLocal(Handle<Object> target, const glm::vec3& to, float seconds);
    static Tween moveLocalX(Handle<Object> target, float to, float seconds);
    static Tween moveLocalY(Handle<Object> target, float to, float seconds);
    // Local Euler angles in degrees, interpolated as numbers: a turn to -4000 spins round many times.
    static Tween rotate(Handle<Object> target, const glm::vec3& degrees, float seconds);
    static Tween rotateZ(Handle<Object> target, float degrees, float seconds);

    // Colour or alpha (straight, 0..1) of a component with `glm::vec4 color() const` and `setColor(vec4)`.
    template <class Tinted>
    static Tween color(Handle<Tinted> renderer, const glm::vec4& to, float seconds) {
        return start(tintTarget(renderer, tween_channel::kColor | tween_channel::kAlpha, false), to, seconds)
            .bind(renderer);
    }
    template <class Tinted>
    static Tween alpha(Handle<Tinted> renderer, float to, float seconds) {
        return start(tintTarget(renderer, tween_channel::kAlpha, true), glm::vec4(to), seconds)
            .bind(renderer);
    }

    // Any value through a setter; `property` names it on `owner` for replacement.
    static Tween value(Handle<Object> owner, std::string property, float from, float to, float seconds,
                       std::function<void(float)> set);
    static Tween value(Handle<Object> owner, std::string property, const glm::vec2& from, const glm::vec2& to,
                       float seconds, std::function<void(const glm::vec2&)> set);
    static Tween value(Handle<Object> owner, std::string property, const glm::vec3& from, const glm::vec3& to,
                       float seconds, std::function<void(const glm::vec3&)> set);
    // The general starter that the others use.
    static Tween start(TweenTarget target, const glm::vec4& to, float seconds);

    // Every tween of `target` ends where it is, without completion (their `onEnd` actions run).
    static void killAll(Handle<Object> target);
    static bool isTweening(Handle<Object> target);

    Tween() = default;

    // Settings. They act only until the tween begins to move, except the actions and `bind`.
    Tween& delay(float seconds);
    Tween& ease(Ease curve);
    Tween& from(float value) { return from(glm::vec4(value, 0.0f, 0.0f, 0.0f)); }
    Tween& from(const glm::vec2& value) { return from(glm::vec4(value, 0.0f, 0.0f)); }
    Tween& from(const glm::vec3& value) { return from(glm::vec4(value, 0.0f)); }
    Tween& from(const glm::vec4& value);
    // `count` passes (kForever for no end); a ping-pong pass is one leg, there or back.
    Tween& loops(int count, TweenLoop mode = TweenLoop::Restart);
    Tween& pingPong(int count = kForever) { return loops(count, TweenLoop::PingPong); }
    Tween& unscaled(bool on = true);
    // Runs once, after the last pass.
    Tween& onComplete(std::function<void()> action);
    // Runs once when the tween ends while its owner lives: after the last pass (following `onComplete`),
    // when a newer tween of its property replaces it, or when it is killed.
    Tween& onEnd(std::function<void()> action);
    // Runs at the end of every pass that another follows.
    Tween& onLoop(std::function<void()> action);
    Tween& bind(Handle<Component> component);

    // Waiting or moving.
    bool running() const;
    // Ends it where it is, without its completion (its `onEnd` runs).
    void kill();

  private:
    explicit Tween(std::weak_ptr<TweenRecord> record) : record_(std::move(record)) {}
    TweenRecord* live() const;

    template <class Tinted>
    static TweenTarget tintTarget(Handle<Tinted> renderer, uint32_t channels, bool alphaOnly) {
        TweenTarget target;
        if (Tinted* found = renderer.get()) target.owner = found->objectHandle();
        target.channels = channels;
        target.read = [renderer, alphaOnly] {
            glm::vec4 color = renderer->color();
            return alphaOnly ? glm::vec4(color.a) : color;
        };
        target.write = [renderer, alphaOnly](const glm::vec4& value) {
            glm::vec4 color = value;
            if (alphaOnly) color = glm::vec4(glm::vec3(renderer->color()), value.x);
            renderer->setColor(color);
        };
        return target;
    }

    std::weak_ptr<TweenRecord> record_;
};

}  // namespace qm
