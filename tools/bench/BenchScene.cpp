/*
 * Produces repeatable input for the benchmarks: start positions and velocities from a generator
 * with a fixed seed, the step that moves and bounces them, and two textures computed pixel by
 * pixel. startingDrifts seeds a generator of its own on each call, so separate callers get equal
 * lists. Nothing here touches a display.
 */
#include "BenchScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qm::bench {
namespace {

constexpr uint32_t kSeed = 12345u;
constexpr float kMaxSpeed = 240.0f;  // px a second
constexpr float kDiscAlpha = 0.6f;

// A small fixed generator, so that every run moves the same way.
struct Dice {
    uint32_t state = kSeed;
    float next() {
        // Unsigned overflow wraps by definition, so the sequence is the same on every platform.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly; the result stays below 1
        // and cannot round up to it.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

uint32_t rgba(float r, float g, float b, float a) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Colour is multiplied by alpha before rounding; red goes in the lowest byte and alpha in the
    // highest.
    return byte(r * a) | byte(g * a) << 8 | byte(b * a) << 16 | byte(a) << 24;
}

}  // namespace

void Drift::step(float seconds) {
    at += velocity * seconds;
    const glm::vec2 limit = kScreen - glm::vec2(kSpriteSize);
    for (int axis = 0; axis < 2; ++axis) {
        // Clamping before the flip puts the sprite back on the edge, so the next step leads
        // inwards instead of flipping again outside. At x 1214 and 240 px a second, a 1/60 s step
        // reaches 1218, past the limit of 1280 - 64 = 1216: x becomes 1216 and the speed -240.
        if (at[axis] < 0.0f || at[axis] > limit[axis]) {
            at[axis] = std::clamp(at[axis], 0.0f, limit[axis]);
            velocity[axis] = -velocity[axis];
        }
    }
}

std::vector<Drift> startingDrifts() {
    Dice dice;
    std::vector<Drift> drifts(kSprites);
    const glm::vec2 limit = kScreen - glm::vec2(kSpriteSize);
    for (Drift& drift : drifts) {
        drift.at = {dice.next() * limit.x, dice.next() * limit.y};
        drift.velocity = {(dice.next() * 2.0f - 1.0f) * kMaxSpeed, (dice.next() * 2.0f - 1.0f) * kMaxSpeed};
    }
    return drifts;
}

std::shared_ptr<Texture> backdropTexture() {
    Image image;
    image.width = static_cast<int>(kScreen.x);
    image.height = static_cast<int>(kScreen.y);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels[static_cast<size_t>(y) * image.width + x] =
                rgba(0.2f + 0.3f * x / kScreen.x, 0.4f, 0.3f + 0.4f * y / kScreen.y, 1.0f);
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> discTexture() {
    Image image;
    image.width = image.height = kSpriteSize;
    image.pixels.resize(static_cast<size_t>(kSpriteSize) * kSpriteSize);
    const float radius = kSpriteSize * 0.5f;
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            // Alpha falls from nearly 0.7 in the middle to 0.1 at the rim and stays 0.1 out to the
            // corners, so the whole square is blended.
            const float alpha = kDiscAlpha * std::clamp(1.0f - distance, 0.0f, 1.0f) + 0.1f;
            image.pixels[static_cast<size_t>(y) * kSpriteSize + x] = rgba(1.0f, 0.8f, 0.3f, alpha);
        }
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace qm::bench
