#include <gtest/gtest.h>

#include "engine/Atlas.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/RenderPass.h"
#include "engine/SpriteRenderer.h"
#include "platform/Display.h"
#include "platform/Texture.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0xFF00FF00u, kBlue = 0xFFFF0000u;

// A 20 x 10 px page: left half red, right half green, so that mirroring shows.
std::shared_ptr<Texture> halves() {
    Image image;
    image.width = 20;
    image.height = 10;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) image.pixels.push_back(x < 10 ? kRed : kGreen);
    return std::make_shared<Texture>(std::move(image));
}

int channel(uint32_t pixel, int index) {
    return static_cast<int>(pixel >> (8 * index) & 0xFF);
}

::testing::AssertionResult near(uint32_t got, uint32_t want) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(channel(got, i) - channel(want, i)) > 2)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    return ::testing::AssertionSuccess();
}

class FrameReadbackTest : public test::EngineTest {
  protected:
    FrameReadbackTest() : display_(offscreen()) {}
    static DisplayOptions offscreen() {
        DisplayOptions options;
        options.offscreen = true;
        return options;
    }
    Handle<SpriteRenderer> sprite(glm::vec3 at, float scale) {
        auto object = Object::create("Sprite");
        object->setLocalPosition(at);
        object->setLocalScale({scale, scale, 1.0f});
        return object->add<SpriteRenderer>(Atlas::cut(texture_, {0, 0, 20, 10}, {0.5f, 0.5f}, 100.0f));
    }
    Display display_;
    std::shared_ptr<Texture> texture_ = halves();
    RenderPass pass_;
};

TEST_F(FrameReadbackTest, ARenderedFrameHasItsSpritesColoursInPlace) {
    Object::create("Camera")->add<Camera>()->setClearColor(glm::vec3(0.0f, 0.0f, 1.0f));
    // 200 x 100 px at the centre; a mirrored copy to its left; a half-transparent white one in front of it.
    sprite({0, 0, 0}, 10.0f);
    sprite({-4, 0, 0}, 10.0f)->setFlipX(true);
    auto veil = Object::create("Veil");
    veil->setLocalPosition({4, 2, 0});
    Image pixels;
    pixels.width = pixels.height = 32;
    pixels.pixels.assign(32 * 32, 0xFFFFFFFFu);
    auto blank = std::make_shared<Texture>(std::move(pixels));
    auto white = veil->add<SpriteRenderer>(Atlas::cut(blank, {0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f));
    white->setColor({1, 1, 1, 0.5f});
    white->setOrder(1);
    sprite({4, 2, 0}, 2.0f);  // under the veil: drawn first, its order being lower

    pass_.render(display_);
    const Image frame = display_.readPixels();
    display_.present();
    EXPECT_EQ(display_.drawCalls(), 2);  // the three of one page together, then the veil

    EXPECT_TRUE(near(frame.at(590, 360), kRed));    // left half
    EXPECT_TRUE(near(frame.at(690, 360), kGreen));  // right half
    EXPECT_TRUE(near(frame.at(190, 360), kGreen));  // mirrored: green on the left
    EXPECT_TRUE(near(frame.at(290, 360), kRed));
    EXPECT_TRUE(near(frame.at(10, 10), kBlue));  // the camera's clear colour
    // Half white over the small sprite's red half, and over the blue background.
    EXPECT_TRUE(near(frame.at(1040 - 5, 160), 0xFF8080FFu));
    EXPECT_TRUE(near(frame.at(1040 + 14, 160 + 14), 0xFFFF8080u));
}

}  // namespace
}  // namespace qm
