/*
 * Drives a particle system through whole engine frames or direct advance calls, and checks the
 * particles, random draws and vertices that come out. The tests build on the settings of one
 * shared helper and change a few fields, so an expected number traces back to that helper or to
 * the lines just above it. Where random results are compared, the engine's dice are seeded first,
 * because the particles' positions follow from that seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

ParticleSystem::Settings fountain() {
    ParticleSystem::Settings settings;
    settings.sprite = std::make_shared<Sprite>();
    settings.rate = 30.0f;
    settings.burst = 5;
    settings.lifetime = {0.5f, 1.5f};
    settings.speed = {1.0f, 3.0f};
    // Angles in degrees. Between 45 and 135 the sine stays above 0.7, so each particle starts
    // upwards; the burst test relies on that.
    settings.direction = {45.0f, 135.0f};
    settings.gravity = {0.0f, -9.8f};
    return settings;
}

class ParticleSystemTest : public test::EngineTest {
  protected:
    // Positions of the particles of a fountain made after seeding the engine's dice with `seed`.
    std::vector<glm::vec2> run(uint64_t seed, int frameCount) {
        Random::seed(seed);
        auto system = Object::create("Fountain")->add<ParticleSystem>(fountain());
        frames(frameCount);
        std::vector<glm::vec2> positions;
        for (const auto& particle : system->particles()) positions.push_back(particle.position);
        // The positions are copied out first, then the system goes, so a later run does not step
        // it along with its own.
        system->object().destroy();
        return positions;
    }
};

TEST_F(ParticleSystemTest, ASeedReplaysTheSameParticlesAndLeavesTheGameDiceAlone) {
    auto first = run(7, 45);
    auto again = run(7, 45);
    auto other = run(8, 45);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);

    // However many particles a system makes, the game's next draw is the same.
    Random::seed(3);
    Object::create("Few")->add<ParticleSystem>();
    frames(30);
    uint32_t afterFew = Random::next();
    Random::seed(3);
    auto many = fountain();
    many.rate = 500.0f;
    Object::create("Many")->add<ParticleSystem>(many);
    frames(30);
    // If births drew from the game's own dice, a different number of them would shift the sequence
    // and this draw would not match.
    EXPECT_EQ(Random::next(), afterFew);
}

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeUnderGravity) {
    auto settings = fountain();
    settings.rate = 0.0f;
    settings.loop = false;
    settings.burst = 12;
    settings.maxParticles = 10;
    auto system = Object::create("Burst")->add<ParticleSystem>(settings);
    // No frame has run yet: the burst is already there when add returns, and the cap of 10 cuts
    // the 12 asked for.
    ASSERT_EQ(system->particles().size(), 10u) << "capped";
    for (const auto& p : system->particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.5f);
        EXPECT_GT(p.velocity.y, 0.0f) << "every direction points upwards";
    }
    float rising = system->particles()[0].velocity.y;
    system->advance(0.1f);
    // Gravity takes 9.8 * 0.1 = 0.98 off the upward speed. Index 0 is still the same particle, as
    // the shortest lifetime is 0.5 s.
    EXPECT_NEAR(system->particles()[0].velocity.y, rising - 0.98f, 1e-4f);
    // The age is now 1.6 s, past the longest lifetime of 1.5 s.
    system->advance(1.5f);
    EXPECT_TRUE(system->particles().empty());
    EXPECT_FALSE(system->emitting());
}

TEST_F(ParticleSystemTest, RateEmitsOverTheCycleAndStopsWhenNotLooping) {
    auto settings = fountain();
    settings.burst = 0;
    settings.rate = 20.0f;
    settings.duration = 0.5f;
    settings.loop = false;
    // Longer than the test's one second, so no particle dies and the count equals the births.
    settings.lifetime = {10.0f, 10.0f};
    settings.playOnAwake = false;
    auto system = Object::create("Rate")->add<ParticleSystem>(settings);
    system->advance(1.0f);
    EXPECT_TRUE(system->particles().empty()) << "not playing yet";
    system->play();
    for (int i = 0; i < 10; ++i) system->advance(0.1f);
    EXPECT_EQ(system->particles().size(), 10u) << "20 a second for half a second";
    system->stop(true);
    EXPECT_TRUE(system->particles().empty());
}

TEST_F(ParticleSystemTest, DrawsOneQuadAParticleAroundItsPlace) {
    auto settings = fountain();
    settings.rate = 0.0f;
    settings.burst = 3;
    settings.endColor = glm::vec4(1.0f);
    auto sprite = std::make_shared<Sprite>();
    sprite->trimmedSize = {20.0f, 10.0f};
    settings.sprite = sprite;
    auto system = Object::create("Drawn")->add<ParticleSystem>(settings);
    DrawList list;
    RenderView view;
    view.worldToScreen = glm::mat4(1.0f);
    system->draw(list, view);
    // Three particles, each a quad of two triangles: 3 * 6 = 18.
    ASSERT_EQ(list.vertices().size(), 18u);
    // Just born, at the origin: a quad of the sprite's size in units (100 px a unit).
    EXPECT_FLOAT_EQ(list.vertices()[0].position.x, -0.1f);
    // The sprite is 20 by 10 px, so 0.2 by 0.1 units; the first vertex is the top left corner,
    // half of each from the centre, with y upwards.
    EXPECT_FLOAT_EQ(list.vertices()[0].position.y, 0.05f);
}

}  // namespace
}  // namespace qm
