#pragma once
// What the floor and sprite benchmarks both draw: a full-screen opaque picture and many 64 x 64 translucent
// sprites that drift and bounce off the screen's edges, moved the same way in both.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/Texture.h"

namespace qm::bench {

constexpr int kSprites = 1000;
constexpr int kSpriteSize = 64;  // px
constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// A drifting sprite in screen px (top-left corner, y down).
struct Drift {
    glm::vec2 at;
    glm::vec2 velocity;  // px a second

    void step(float seconds);
};

// The same starting places and speeds every run.
std::vector<Drift> startingDrifts();

// An opaque full-screen picture, and a soft translucent disc (premultiplied).
std::shared_ptr<Texture> backdropTexture();
std::shared_ptr<Texture> discTexture();

}  // namespace qm::bench
