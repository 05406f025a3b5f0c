#pragma once
// Simple sprite particles: emitted at a rate and in bursts from the object's origin, each with a lifetime,
// a speed and direction drawn from ranges, pulled by gravity, and sized and coloured from a start to an end
// value over its life. Particles live in the object's own space, so they move, turn and scale with it.
// Draws come from the system's own generator, seeded from the engine's random numbers when it wakes: a seed
// replays the same particles, and however many particles a run makes, the game's own draws stay the same.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace qm {

class ParticleSystem : public Renderer {
  public:
    struct Settings {
        SpritePtr sprite;
        float rate = 10.0f;                 // particles a second while emitting
        int burst = 0;                      // particles at once at the start of every cycle
        float duration = 1.0f;              // seconds of one emission cycle
        bool loop = true;                   // a new cycle follows; otherwise emission stops after one
        glm::vec2 lifetime{1.0f, 1.0f};     // seconds, lowest and highest
        glm::vec2 speed{1.0f, 1.0f};        // local units a second
        glm::vec2 direction{0.0f, 360.0f};  // degrees, 0 to the right, 90 up
        glm::vec2 gravity{0.0f, 0.0f};      // local units a second, a second
        glm::vec2 size{1.0f, 1.0f};         // times the sprite's own size, at birth and at death
        glm::vec4 startColor{1.0f};         // straight colour at birth
        glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // and at death
        int maxParticles = 200;
        bool playOnAwake = true;
        bool unscaledTime = false;
    };
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float lifetime;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings settings) : settings_(std::move(settings)) {}

    Settings& settings() { return settings_; }
    // Starts emitting from the beginning of a cycle (the burst comes at once).
    void play();
    // Stops emitting; the particles alive live out their lives, unless `clear`.
    void stop(bool clear = false);
    bool emitting() const { return emitting_; }
    void emit(int count);
    // Replaces the seed drawn at waking, for a replay of exactly these particles.
    void reseed(uint64_t seed) { state_ = seed; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Moves the particles and the emission on by `seconds`.
    void advance(float seconds);

    void awake() override;
    void update() override;
    void draw(DrawList& list, const RenderView& view) override;

  private:
    float pick(glm::vec2 range);
    uint64_t next();

    Settings settings_;
    std::vector<Particle> particles_;
    uint64_t state_ = 0;
    float cycle_ = 0.0f;    // seconds into the current cycle
    float pending_ = 0.0f;  // particles owed by the rate, in fractions
    bool emitting_ = false;
};

}  // namespace qm
