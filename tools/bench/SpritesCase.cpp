/*
 * Draws the same backdrop and drifting discs as the floor, but as engine objects with sprite
 * renderers and a component that moves each disc. setUp starts the engine and builds the objects;
 * each frame then advances the engine and renders through pass_. The stages are timed as the
 * floor's are, so the difference between the two is the engine's cost.
 */
#include "SpritesCase.h"

#include <chrono>

#include "BenchScene.h"
#include "engine/Atlas.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "platform/Display.h"

namespace qm::bench {
namespace {

// Used both to cut sprites and to place them, so the two must agree: a 64 px sprite is 0.64 units
// wide.
constexpr float kPixelsPerUnit = 100.0f;

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Screen px (top left of a sprite) to the world position of its centre.
glm::vec3 toWorld(const glm::vec2& topLeft) {
    // The origin moves to the middle of the screen and y turns upwards. Top left (0, 0) has its
    // centre at (32, 32), which becomes (-6.08, 3.28).
    const glm::vec2 centre = topLeft + glm::vec2(kSpriteSize * 0.5f);
    return {(centre.x - kScreen.x * 0.5f) / kPixelsPerUnit, (kScreen.y * 0.5f - centre.y) / kPixelsPerUnit,
            0.0f};
}

// Moves its object as the floor moves its sprite.
class Drifter : public Component {
  public:
    explicit Drifter(const Drift& drift) : drift_(drift) {}
    void update() override {
        drift_.step(Time::delta());
        object().setLocalPosition(toWorld(drift_.at));
    }

  private:
    // A copy of its own, since the list it comes from lives only during setUp.
    Drift drift_;
};

SpritePtr wholeTexture(std::shared_ptr<Texture> texture) {
    // The size must be read before the next line moves the pointer away. The 0.5 pivot there
    // matches toWorld, which gives centres.
    const glm::vec4 rect{0.0f, 0.0f, texture->width(), texture->height()};
    return Atlas::cut(std::move(texture), rect, {0.5f, 0.5f}, kPixelsPerUnit);
}

}  // namespace

void SpritesCase::setUp(Display&) {
    Engine::start();
    Lifecycle::BuildScope scope;
    auto camera = Object::create("Main Camera");
    camera->add<Camera>()->setClearColor(glm::vec3(0.0f));
    Object::create("Backdrop")->add<SpriteRenderer>(wholeTexture(backdropTexture()));
    // One sprite made once and shared by all the discs, so they use a single texture.
    const SpritePtr disc = wholeTexture(discTexture());
    for (const Drift& drift : startingDrifts()) {
        auto sprite = Object::create("Sprite");
        sprite->setLocalPosition(toWorld(drift.at));
        sprite->add<SpriteRenderer>(disc);
        sprite->add<Drifter>(drift);
    }
}

FrameSample SpritesCase::frame(Display& display, const std::string& shot) {
    FrameSample sample;
    const auto start = std::chrono::steady_clock::now();
    // Only this call counts as logic; the render pass after it goes into prepMs.
    Engine::frame(Time::kStep);
    sample.logicMs = since(start);
    pass_.render(display);
    sample.prepMs = since(start);
    display.finish();
    if (!shot.empty()) display.saveScreenshot(shot);
    display.present();
    sample.frameMs = since(start);
    sample.draws = display.drawCalls();
    return sample;
}

}  // namespace qm::bench
