/*
 * Tests Atlas on a small index and plain page images written to a scratch folder, so that each
 * expected number can be traced to the JSON below. The files are written in SetUp and each test
 * then creates its own Atlas, which lets a test remove a page beforehand. A failed lookup must be
 * logged and give a defined result: the shared fallback for a sprite, null for a texture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Atlas.h"
#include "platform/Scratch.h"
#include "platform/Texture.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

// x, y, w and h place a sprite on its page, ox and oy are the offset left by trimming, and sw and
// sh the size before it. "slice" is optional. Item10 comes before Item2 here so that the order of
// the file cannot pass for natural order, and Bad names page 7 where only 0 and 1 exist.
constexpr const char* kIndex = R"({
  "pages": ["Common-0.png", "Common-1.png"],
  "sprites": {
    "Common/Icon/Coin": {"page": 0, "x": 8, "y": 16, "w": 32, "h": 16, "ox": 2, "oy": 3, "sw": 40, "sh": 20,
                         "px": 0.5, "py": 0.0, "slice": [1, 2, 3, 4]},
    "Common/Icon/Item10": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "ox": 0, "oy": 0, "sw": 4, "sh": 4,
                           "px": 0.5, "py": 0.5},
    "Common/Icon/Item2": {"page": 1, "x": 0, "y": 0, "w": 4, "h": 4, "ox": 0, "oy": 0, "sw": 4, "sh": 4,
                          "px": 0.5, "py": 0.5},
    "Common/Icon/Sub/Deep": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "ox": 0, "oy": 0, "sw": 4, "sh": 4,
                             "px": 0.5, "py": 0.5},
    "Common/Icon/Item1": {"page": 0, "x": 4, "y": 4, "w": 4, "h": 4, "ox": 0, "oy": 0, "sw": 4, "sh": 4,
                          "px": 0.5, "py": 0.5},
    "Common/Bad": {"page": 7, "x": 0, "y": 0, "w": 4, "h": 4}
  }
})";

void writePage(const std::filesystem::path& file, int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // Widening to size_t before multiplying keeps the product out of int. The fill differs from
    // the magenta of the fallback.
    image.pixels.assign(static_cast<size_t>(width) * height, 0xFF00FF00u);
    image.savePng(file);
}

class AtlasTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::ofstream(scratch_ / Atlas::kIndexFile) << kIndex;
        writePage(scratch_ / "Common-0.png", 64, 32);
        writePage(scratch_ / "Common-1.png", 8, 8);
        std::filesystem::create_directories(scratch_ / "Font");
        // This image is not named in the index; it is reached by its path through texture().
        writePage(scratch_ / "Font/Digits.png", 16, 8);
        expectError("Common/Bad");  // its page is not in the list: skipped, the rest still load
    }
    test::ScratchFolder scratch_;
};

TEST_F(AtlasTest, ReadsASpriteFromTheIndexAndItsPage) {
    Atlas atlas(scratch_.path());
    const SpritePtr coin = atlas.sprite("Common/Icon/Coin");
    ASSERT_TRUE(coin->texture);
    EXPECT_EQ(coin->path, "Common/Icon/Coin");
    EXPECT_EQ(coin->texture->width(), 64);
    // The order is left, top, right, bottom as fractions of the 64 by 32 page: the right edge is
    // (8 + 32) / 64 and the bottom (16 + 16) / 32.
    EXPECT_EQ(coin->uv, glm::vec4(8 / 64.0f, 16 / 32.0f, 40 / 64.0f, 32 / 32.0f));
    EXPECT_EQ(coin->trimmedSize, glm::vec2(32, 16));
    EXPECT_EQ(coin->trimOffset, glm::vec2(2, 3));
    EXPECT_EQ(coin->size, glm::vec2(40, 20));
    EXPECT_EQ(coin->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(coin->slice, glm::vec4(1, 2, 3, 4));
    // The index has no such value, so 100 is the default.
    EXPECT_EQ(coin->pixelsPerUnit, 100.0f);
    EXPECT_FALSE(atlas.sprite("Common/Icon/Item1")->sliced());
}

TEST_F(AtlasTest, LoadsEachPageOnceAndSharesSprites) {
    Atlas atlas(scratch_.path());
    const SpritePtr coin = atlas.sprite("Common/Icon/Coin");
    // Compares pointers: the second call must return the same sprite, not an equal copy.
    EXPECT_EQ(atlas.sprite("Common/Icon/Coin"), coin);
    EXPECT_EQ(atlas.sprite("Common/Icon/Item1")->texture, coin->texture);
    EXPECT_NE(atlas.sprite("Common/Icon/Item2")->texture, coin->texture);
    EXPECT_EQ(atlas.texture("Font/Digits"), atlas.texture("Font/Digits"));
    EXPECT_EQ(atlas.texture("Font/Digits")->height(), 8);
}

TEST_F(AtlasTest, AMissingSpriteIsLoggedOnceAndShownAsTheFallback) {
    expectError("Common/Icon/Nothing");
    Atlas atlas(scratch_.path());
    // Taken after the atlas is created, because reading the index has already logged the bad
    // entry.
    const size_t before = errors().size();
    EXPECT_EQ(atlas.sprite("Common/Icon/Nothing"), Atlas::fallback());
    EXPECT_EQ(atlas.sprite("Common/Icon/Nothing"), Atlas::fallback());
    EXPECT_EQ(errors().size(), before + 1);
    EXPECT_EQ(Atlas::fallback()->texture->pixels().at(0, 0), 0xFFFF00FFu);  // magenta
    EXPECT_FALSE(atlas.has("Common/Bad"));
}

TEST_F(AtlasTest, AMissingPageOrIndexIsLoggedAndShownAsTheFallback) {
    expectError("Common-1.png");
    expectError("Common/Icon/Item2");
    expectError("atlas index");
    expectError("Font/None");
    expectError("nowhere");
    // The index still lists this page, so the entry for Item2 stays valid and the failure appears
    // only when its image is needed.
    std::filesystem::remove(scratch_ / "Common-1.png");
    Atlas atlas(scratch_.path());
    EXPECT_EQ(atlas.sprite("Common/Icon/Item2"), Atlas::fallback());
    EXPECT_EQ(atlas.texture("Font/None"), nullptr);
    Atlas empty(scratch_ / "nowhere");
    EXPECT_EQ(empty.sprite("Common/Icon/Coin"), Atlas::fallback());
}

TEST_F(AtlasTest, ListsAFolderInNaturalOrder) {
    Atlas atlas(scratch_.path());
    using Paths = std::vector<std::string>;
    // Numbers compare by value, so Item2 precedes Item10, where plain string order would reverse
    // them. Without the second argument, sprites in subfolders such as Sub/Deep are left out.
    EXPECT_EQ(atlas.list("Common/Icon"),
              (Paths{"Common/Icon/Coin", "Common/Icon/Item1", "Common/Icon/Item2", "Common/Icon/Item10"}));
    EXPECT_EQ(atlas.list("Common/Icon", true),
              (Paths{"Common/Icon/Coin", "Common/Icon/Item1", "Common/Icon/Item2", "Common/Icon/Item10",
                     "Common/Icon/Sub/Deep"}));
    // "Common/Ico" is a prefix of the paths as text but not a folder, so it must match nothing.
    EXPECT_EQ(atlas.list("Common/Ico"), Paths{});
    const auto sprites = atlas.folder("Common/Icon");
    // Stops the test before the index 3 below could run past a shorter list.
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[3]->path, "Common/Icon/Item10");
}

}  // namespace
}  // namespace qm
