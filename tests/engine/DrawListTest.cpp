/*
 * Checks how a draw list turns quads into vertices and groups them into batches, without drawing
 * anything. Quads go in one after another, and a batch grows until the texture or the clip
 * changes; the vertices and batches are then read back and compared with hand-counted values.
 */
#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "platform/Texture.h"

namespace qm {
namespace {

// Each call makes a separate texture, so two results count as different pages even though their
// single pixel is the same.
std::shared_ptr<Texture> texture() {
    Image image;
    image.width = image.height = 1;
    image.pixels = {0xFFFFFFFFu};
    return std::make_shared<Texture>(std::move(image));
}

void quad(DrawList& list, const std::shared_ptr<Texture>& page, uint32_t color = 0xFFFFFFFFu) {
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.quad(page, corners, {0, 0, 1, 1}, color);
}

TEST(DrawList, BatchesRunsOfOneTextureAndOneClip) {
    auto a = texture(), b = texture();
    DrawList list;
    quad(list, a);
    quad(list, a);
    quad(list, b);  // another texture: a new batch
    quad(list, a);
    list.setClip({0, 0, 10, 10});
    quad(list, a);  // a clip: a new batch
    quad(list, a);
    list.setClip({0, 0, 10, 10});
    quad(list, a);  // the same clip again joins it
    list.clearClip();
    quad(list, a);
    list.setClip({0, 0, -1, 5});
    quad(list, a);  // "no clip" in any spelling is still no clip

    ASSERT_EQ(list.batches().size(), 5u);
    // Quads per batch: two of a, one of b, one of a, three clipped, two unclipped again. Each quad
    // gives six vertices, so the last batch starts at vertex 42, after seven quads.
    const int expected[] = {2, 1, 1, 3, 2};
    for (size_t i = 0; i < list.batches().size(); ++i)
        EXPECT_EQ(list.batches()[i].count, expected[i] * 6) << i;
    EXPECT_EQ(list.batches()[1].texture, b);
    EXPECT_EQ(list.batches()[3].clip, glm::vec4(0, 0, 10, 10));
    EXPECT_EQ(list.batches()[4].first, 6 * 7);
    EXPECT_EQ(list.vertices().size(), 9u * 6u);

    list.clear();
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_TRUE(list.batches().empty());
}

TEST(DrawList, QuadCornersBecomeTwoTrianglesWithTheirTextureCorners) {
    auto a = texture();
    DrawList list;
    const glm::vec2 corners[4] = {{10, 20}, {30, 20}, {30, 40}, {10, 40}};
    list.quad(a, corners, {0.25f, 0.5f, 0.75f, 1.0f}, 0x80402010u);
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 6u);
    // Top-left, top-right, bottom-right; top-left, bottom-right, bottom-left.
    const glm::vec2 positions[6] = {{10, 20}, {30, 20}, {30, 40}, {10, 20}, {30, 40}, {10, 40}};
    const glm::vec2 uvs[6] = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1},
                              {0.25f, 0.5f}, {0.75f, 1},    {0.25f, 1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].position, positions[i]) << i;
        EXPECT_EQ(v[i].uv, uvs[i]) << i;
        EXPECT_EQ(v[i].color, 0x80402010u);
    }
}

TEST(DrawList, SkipsQuadsThatAddNothing) {
    DrawList list;
    // A premultiplied colour of 0 adds no light and covers nothing, so the quad starts no batch.
    quad(list, texture(), 0);
    EXPECT_TRUE(list.batches().empty());
}

TEST(DrawList, PackColorPremultipliesAndClamps) {
    EXPECT_EQ(packColor({1, 1, 1, 1}), 0xFFFFFFFFu);
    // Alpha 0.5 scales red to 0.5 and green to 0.25, giving bytes 0x80 and 0x40; red sits in the
    // lowest byte and alpha in the highest.
    EXPECT_EQ(packColor({1, 0.5f, 0, 0.5f}), 0x80004080u);
    EXPECT_EQ(packColor({1, 1, 1, 0}), 0u);
    EXPECT_EQ(packColor({2, -1, 0, 3}), 0xFF0000FFu);
}

}  // namespace
}  // namespace qm
