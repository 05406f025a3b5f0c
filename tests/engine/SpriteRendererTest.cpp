#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Atlas.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/RenderPass.h"
#include "engine/SpriteRenderer.h"
#include "platform/Texture.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

constexpr int kPage = 100;  // px, so that uv = px / 100

std::shared_ptr<Texture> page() {
    Image image;
    image.width = image.height = kPage;
    image.pixels.assign(kPage * kPage, 0xFFFFFFFFu);
    return std::make_shared<Texture>(std::move(image));
}

// A 40 x 20 px picture whose visible part is the 20 x 10 px at (4, 6) from its top left, cut from the page at
// (50, 30); pivot in the middle, 100 px a unit.
SpritePtr trimmed(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->uv = {0.5f, 0.3f, 0.7f, 0.4f};
    sprite->trimmedSize = {20, 10};
    sprite->trimOffset = {4, 6};
    sprite->size = {40, 20};
    return sprite;
}

// Screen rectangle (left, top, right, bottom) and texture corners of one quad of the list.
struct Quad {
    glm::vec4 rect;
    glm::vec4 uv;
    uint32_t color;
};

std::vector<Quad> quads(const DrawList& list) {
    std::vector<Quad> found;
    const auto& v = list.vertices();
    for (size_t i = 0; i + 5 < v.size(); i += 6)  // top-left, top-right, bottom-right, ..., bottom-left
        found.push_back({{v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y},
                         {v[i].uv.x, v[i].uv.y, v[i + 2].uv.x, v[i + 2].uv.y},
                         v[i].color});
    return found;
}

void expectNear(const glm::vec4& got, const glm::vec4& want) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "component " << i;
}

class SpriteRendererTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Object::create("Camera")->add<Camera>();
        texture_ = page();
    }
    Handle<SpriteRenderer> sprite(glm::vec3 at = {1, 0, 0}) {
        auto object = Object::create("Sprite");
        object->setLocalPosition(at);
        return object->add<SpriteRenderer>(trimmed(texture_));
    }
    std::vector<Quad> draw() {
        pass_.collect(list_);
        return quads(list_);
    }
    std::shared_ptr<Texture> texture_;
    RenderPass pass_;
    DrawList list_;
};

TEST_F(SpriteRendererTest, DrawsTheTrimmedPartAroundThePivotMirroredAsAsked) {
    // At (1, 0) the untrimmed picture spans x 720..760 and y 350..370 on the screen.
    struct Case {
        bool flipX, flipY;
        glm::vec4 rect;
        glm::vec4 uv;
    };
    const Case cases[] = {
        {false, false, {724, 356, 744, 366}, {0.5f, 0.3f, 0.7f, 0.4f}},
        {true, false, {756, 356, 736, 366}, {0.5f, 0.3f, 0.7f, 0.4f}},
        {false, true, {724, 364, 744, 354}, {0.5f, 0.3f, 0.7f, 0.4f}},
        {true, true, {756, 364, 736, 354}, {0.5f, 0.3f, 0.7f, 0.4f}},
    };
    auto renderer = sprite();
    for (const Case& c : cases) {
        renderer->setFlipX(c.flipX);
        renderer->setFlipY(c.flipY);
        const auto drawn = draw();
        ASSERT_EQ(drawn.size(), 1u);
        // The picture's top-left texel lands on the mirrored corner.
        expectNear(drawn[0].rect, c.rect);
        expectNear(drawn[0].uv, c.uv);
    }
}

TEST_F(SpriteRendererTest, TintIsPremultipliedIntoTheVertices) {
    auto renderer = sprite();
    renderer->setColor({1.0f, 0.5f, 0.0f, 0.5f});
    const auto drawn = draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].color, 0x80004080u);
    EXPECT_EQ(list_.batches().at(0).texture, texture_);
}

TEST_F(SpriteRendererTest, FollowsItsParentsScaleAndTurn) {
    auto parent = Object::create("Parent");
    parent->setLocalScale({2, 2, 1});
    auto renderer = sprite({0.5f, 0, 0});
    renderer->object().setParent(parent);
    auto drawn = draw();
    ASSERT_EQ(drawn.size(), 1u);
    // Centre at 640 + 100; the trimmed part twice as large.
    expectNear(drawn[0].rect, {740 - 40 + 8, 360 - 20 + 12, 740 - 40 + 48, 360 - 20 + 32});
    parent->setLocalScale({1, 1, 1});
    parent->setLocalEuler({0, 0, 90});
    renderer->object().setLocalPosition({0, 0, 0});
    drawn = draw();
    ASSERT_EQ(drawn.size(), 1u);
    // A quarter turn anticlockwise: the picture's top-left corner goes to the bottom left on screen.
    EXPECT_NEAR(list_.vertices()[0].position.x, 640 - 4, 1e-3f);
    EXPECT_NEAR(list_.vertices()[0].position.y, 360 + 16, 1e-3f);
}

TEST_F(SpriteRendererTest, LeavesOutWhatCannotBeSeen) {
    struct Case {
        const char* what;
        glm::vec3 at;
        glm::vec3 scale;
        float alpha;
        bool drawn;
    };
    const Case cases[] = {
        {"on screen", {1, 0, 0}, {1, 1, 1}, 1.0f, true},
        {"partly off the left edge", {-6.3f, 0, 0}, {1, 1, 1}, 1.0f, true},
        {"off the right edge", {6.6f, 0, 0}, {1, 1, 1}, 1.0f, false},
        {"below the screen", {0, -3.8f, 0}, {1, 1, 1}, 1.0f, false},
        {"fully transparent", {1, 0, 0}, {1, 1, 1}, 0.0f, false},
        {"at scale 0", {1, 0, 0}, {0, 0, 1}, 1.0f, false},
        {"flat on x", {1, 0, 0}, {0, 1, 1}, 1.0f, false},
    };
    for (const Case& c : cases) {
        auto renderer = sprite(c.at);
        renderer->object().setLocalScale(c.scale);
        renderer->setColor({1, 1, 1, c.alpha});
        EXPECT_EQ(draw().size(), c.drawn ? 1u : 0u) << c.what;
        renderer->object().destroy();
        frames();
    }
}

TEST_F(SpriteRendererTest, NineSliceKeepsBordersAndSkipsTrimmedCells) {
    // 16 x 16 px with 4 px borders, drawn 100 x 50 px.
    auto full = std::make_shared<Sprite>(*trimmed(texture_));
    full->size = full->trimmedSize = {16, 16};
    full->trimOffset = {0, 0};
    full->uv = {0.0f, 0.0f, 0.16f, 0.16f};
    full->slice = {4, 4, 4, 4};
    auto renderer = sprite({0, 0, 0});
    renderer->setSprite(full);
    renderer->setSlicedSize(glm::vec2(1.0f, 0.5f));
    auto drawn = draw();
    ASSERT_EQ(drawn.size(), 9u);
    expectNear(drawn[0].rect, {590, 335, 594, 339});  // top-left corner at its own size
    expectNear(drawn[0].uv, {0.0f, 0.0f, 0.04f, 0.04f});
    expectNear(drawn[4].rect, {594, 339, 686, 381});  // middle stretched
    expectNear(drawn[8].rect, {686, 381, 690, 385});

    // Trimmed of its 6 left columns: the left column of cells is empty and the middle one starts late.
    auto cut = std::make_shared<Sprite>(*full);
    cut->trimOffset = {6, 0};
    cut->trimmedSize = {10, 16};
    cut->uv = {0.06f, 0.0f, 0.16f, 0.16f};
    renderer->setSprite(cut);
    drawn = draw();
    ASSERT_EQ(drawn.size(), 6u);
    // Source columns 6..12 of the middle cell 4..12, stretched 92 / 8 times: from 594 + 23.
    expectNear(drawn[0].rect, {617, 335, 686, 339});
    expectNear(drawn[0].uv, {0.06f, 0.0f, 0.12f, 0.04f});
    expectNear(drawn[1].rect, {686, 335, 690, 339});

    // Too small for its borders: they shrink together.
    renderer->setSprite(full);
    renderer->setSlicedSize(glm::vec2(0.04f, 0.04f));
    drawn = draw();
    ASSERT_EQ(drawn.size(), 4u);
    expectNear(drawn[0].rect, {638, 358, 640, 360});
}

TEST_F(SpriteRendererTest, ARunTimeCutSpriteUsesItsRectangleAndPivot) {
    // As a glyph is cut: 19 x 33 px at (14, 0) of the page, pivot at its bottom left.
    auto renderer = sprite({0, 0, 0});
    renderer->setSprite(Atlas::cut(texture_, {14, 0, 19, 33}, {0, 0}, 100.0f));
    const auto drawn = draw();
    ASSERT_EQ(drawn.size(), 1u);
    expectNear(drawn[0].rect, {640, 327, 659, 360});
    expectNear(drawn[0].uv, {0.14f, 0.0f, 0.33f, 0.33f});
}

}  // namespace
}  // namespace qm
