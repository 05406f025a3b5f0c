/*
 * Moves, emits and draws particles held in the object's local space. `update` passes the frame's
 * time to `advance`, which first ages and moves the living, then drops the dead, then works out
 * how many new ones are due and hands that number to `emit`. `draw` changes nothing in the
 * particles and derives size and colour from age alone. The random draws in `emit` go through
 * `pick` to `next`, which steps the one shared `state_`, so the order of draws is part of what a
 * seed replays.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace qm {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void ParticleSystem::awake() {
    // Zero stands for "not seeded yet": a seed set by `reseed` before waking is kept, except zero
    // itself, which is replaced here.
    if (state_ == 0) state_ = (static_cast<uint64_t>(Random::next()) << 32u) | Random::next();
    if (settings_.playOnAwake) play();
}

// Particles still alive from an earlier run stay; only the cycle and the fraction owed start
// again.
void ParticleSystem::play() {
    emitting_ = true;
    cycle_ = 0.0f;
    pending_ = 0.0f;
    emit(settings_.burst);
}

void ParticleSystem::stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::update() {
    advance(settings_.unscaledTime ? Time::unscaledDelta() : Time::delta());
}

void ParticleSystem::advance(float seconds) {
    for (auto& particle : particles_) {
        particle.age += seconds;
        // Velocity changes before position, so the step already moves with the new speed. Swapping
        // the two lines would change every path under gravity.
        particle.velocity += settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Runs before the emission below, so places freed in this step count towards `maxParticles` at
    // once, and newborns stay at the origin with age zero until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    cycle_ += seconds;
    float emitSeconds = seconds;
    if (cycle_ >= settings_.duration) {
        if (settings_.loop && settings_.duration > 0.0f) {
            // Keeps the overshoot so that cycles don't drift: with a duration of 1, a cycle time
            // of 1.1 goes on from 0.1.
            cycle_ = std::fmod(cycle_, settings_.duration);
            emit(settings_.burst);
        } else {
            // Only the part of the step inside the cycle emits: at 0.9 of 1 second, a step of 0.25
            // reaches 1.15, so 0.15 is taken off and 0.10 counts.
            emitSeconds -= cycle_ - settings_.duration;
            emitting_ = false;
        }
    }
    // The clamp matters when `duration` is lowered in mid-cycle, as the overshoot can then exceed
    // the step.
    pending_ += settings_.rate * std::max(emitSeconds, 0.0f);
    // At a rate of 10 and steps of 0.016, each step adds 0.16; the seventh reaches 1.12, emits one
    // and carries 0.12 over. Particles that `emit` turns away at the limit are not owed later.
    auto whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    emit(whole);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        float angle = pick(settings_.direction) * kDegrees;
        float speed = pick(settings_.speed);
        // A lifetime of zero is allowed: such a particle can be drawn until the next `advance`
        // removes it.
        particles_.push_back({glm::vec2(0.0f), glm::vec2(std::cos(angle), std::sin(angle)) * speed, 0.0f,
                              std::max(pick(settings_.lifetime), 0.0f)});
    }
}

void ParticleSystem::draw(DrawList& list, const RenderView& view) {
    if (!settings_.sprite || particles_.empty()) return;
    const Sprite& sprite = *settings_.sprite;
    const glm::mat4 toScreen = view.worldToScreen * object().localToWorld();
    const glm::vec2 natural = sprite.trimmedSize / sprite.pixelsPerUnit;
    for (const auto& particle : particles_) {
        // A zero lifetime counts as fully lived, which avoids dividing by zero.
        float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
        // Half the side lengths, as corners are measured from the centre: a natural width of 2
        // with size going from 1 to 0 gives 0.5 at half life.
        glm::vec2 half = natural * (0.5f * glm::mix(settings_.size.x, settings_.size.y, life));
        uint32_t color = packColor(glm::mix(settings_.startColor, settings_.endColor, life));
        const glm::vec2 local[4] = {particle.position + glm::vec2(-half.x, half.y), particle.position + half,
                                    particle.position + glm::vec2(half.x, -half.y), particle.position - half};
        glm::vec2 corners[4];
        for (int c = 0; c < 4; ++c) corners[c] = glm::vec2(toScreen * glm::vec4(local[c], 0.0f, 1.0f));
        list.quad(sprite.texture, corners, sprite.uv, color);
    }
}

// A number in [range.x, range.y].
float ParticleSystem::pick(glm::vec2 range) {
    // The shift leaves 24 bits, 0 to 16777215, which a float holds exactly, so both ends of the
    // range can come up.
    float unit = static_cast<float>(next() >> 40u) * (1.0f / 16777215.0f);
    return range.x + (range.y - range.x) * unit;
}

// SplitMix64: a full 64-bit state with a well-spread output, enough for how particles look.
uint64_t ParticleSystem::next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27u)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31u);
}

}  // namespace qm
