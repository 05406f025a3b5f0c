#include <gtest/gtest.h>

#include <cstdlib>

#include "Scratch.h"
#include "platform/Display.h"
#include "platform/Texture.h"

namespace qm {
namespace {

constexpr glm::vec4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};

// Premultiplied RGBA, r in the low byte.
constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

std::vector<Vertex> rect(glm::vec2 at, glm::vec2 size, uint32_t color) {
    const Vertex tl{at, {0, 0}, color}, tr{{at.x + size.x, at.y}, {1, 0}, color};
    const Vertex br{at + size, {1, 1}, color}, bl{{at.x, at.y + size.y}, {0, 1}, color};
    return {tl, tr, br, tl, br, bl};
}

std::shared_ptr<Texture> solid(uint32_t pixel, int size = 4) {
    Image image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<size_t>(size) * size, pixel);
    return std::make_shared<Texture>(std::move(image));
}

// Channels may differ by one step of rounding in the driver.
::testing::AssertionResult near(uint32_t got, uint32_t want) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>(got >> shift & 0xFF), b = static_cast<int>(want >> shift & 0xFF);
        if (std::abs(a - b) > 1)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

class DisplayTest : public ::testing::Test {
  protected:
    DisplayTest() : display_(offscreen()) {}
    static DisplayOptions offscreen() {
        DisplayOptions options;
        options.offscreen = true;
        return options;
    }
    void draw(Texture* texture, const std::vector<Vertex>& vertices, glm::vec4 clip = kNoClip) {
        display_.drawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), clip);
    }
    Display display_;
};

TEST_F(DisplayTest, BlendsPremultipliedAlphaAndReadsTheFrameBack) {
    display_.clear({0.0f, 0.0f, 1.0f});
    // Half-covering white over blue gives half white plus half blue.
    auto halfWhite = solid(rgba(128, 128, 128, 128));
    draw(halfWhite.get(), rect({10, 10}, {20, 20}, 0xFFFFFFFFu));
    // A tint multiplies the texture: opaque white tinted red.
    auto white = solid(0xFFFFFFFFu);
    draw(white.get(), rect({100, 10}, {20, 20}, rgba(255, 0, 0, 255)));
    // An untextured triangle list is a flat colour.
    draw(nullptr, rect({200, 10}, {20, 20}, rgba(0, 128, 0, 128)));
    const Image frame = display_.readPixels();
    ASSERT_EQ(frame.width, Display::kWidth);
    ASSERT_EQ(frame.height, Display::kHeight);
    EXPECT_TRUE(near(frame.at(20, 20), rgba(128, 128, 255, 255)));
    EXPECT_TRUE(near(frame.at(110, 20), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(frame.at(210, 20), rgba(0, 128, 127, 255)));
    EXPECT_TRUE(near(frame.at(5, 5), rgba(0, 0, 255, 255)));
}

TEST_F(DisplayTest, ClipsAndCountsDrawCallsPerFrame) {
    display_.clear({0.0f, 0.0f, 0.0f});
    auto white = solid(0xFFFFFFFFu);
    draw(white.get(), rect({0, 0}, {100, 100}, 0xFFFFFFFFu), {10, 10, 20, 20});
    draw(white.get(), rect({200, 0}, {10, 10}, 0xFFFFFFFFu));
    EXPECT_EQ(display_.pendingDrawCalls(), 2);
    const Image frame = display_.readPixels();
    EXPECT_EQ(frame.at(15, 15), 0xFFFFFFFFu);
    EXPECT_EQ(frame.at(5, 5), rgba(0, 0, 0, 255));
    EXPECT_EQ(frame.at(50, 50), rgba(0, 0, 0, 255));
    EXPECT_EQ(frame.at(205, 5), 0xFFFFFFFFu);  // the clip ends with its call
    display_.present();
    EXPECT_EQ(display_.drawCalls(), 2);
    EXPECT_EQ(display_.pendingDrawCalls(), 0);
}

TEST_F(DisplayTest, OpaqueTextureWithTranslucentTintStillBlends) {
    display_.clear({0.0f, 0.0f, 1.0f});
    auto white = solid(0xFFFFFFFFu);
    ASSERT_TRUE(white->opaque());
    draw(white.get(), rect({0, 0}, {10, 10}, rgba(128, 128, 128, 128)));
    EXPECT_TRUE(near(display_.readPixels().at(5, 5), rgba(128, 128, 255, 255)));
}

TEST_F(DisplayTest, SavesTheFrameAsAPng) {
    test::ScratchFolder scratch;
    display_.clear({1.0f, 0.0f, 0.0f});
    display_.saveScreenshot(scratch / "shot.png");
    const Image saved = Image::load(scratch / "shot.png");
    EXPECT_EQ(saved.width, Display::kWidth);
    EXPECT_EQ(saved.at(640, 360), rgba(255, 0, 0, 255));
}

// A picture of horizontal stripes, one colour a row, handed over in bands of a few rows (the last band cut
// short, or drawn before its last band), draws every row where it belongs.
TEST_F(DisplayTest, APictureHandedOverInBandsDrawsLikeOneSentWhole) {
    constexpr int kRows = 10;
    struct Case {
        int band;
        int bandsBeforeDrawing;
    };
    for (const Case& c : {Case{1, kRows}, Case{3, 4}, Case{4, 1}, Case{kRows, 1}, Case{64, 0}}) {
        SCOPED_TRACE(::testing::Message() << "band " << c.band << ", bands " << c.bandsBeforeDrawing);
        Image stripes;
        stripes.width = 2;
        stripes.height = kRows;
        for (int row = 0; row < kRows; ++row)
            stripes.pixels.insert(stripes.pixels.end(), 2, rgba(row * 20, 255 - row * 20, 0, 255));
        Texture texture(std::move(stripes));
        bool whole = false;
        for (int n = 0; n < c.bandsBeforeDrawing; ++n) whole = display_.upload(texture, c.band);
        EXPECT_EQ(whole, c.bandsBeforeDrawing * c.band >= kRows);
        EXPECT_EQ(display_.holds(texture), whole);
        display_.clear({0.0f, 0.0f, 0.0f});
        // One screen row for each picture row, sampled at the row's middle.
        draw(&texture, rect({0, 0}, {20, static_cast<float>(kRows)}, 0xFFFFFFFFu));
        EXPECT_TRUE(display_.holds(texture));
        const Image frame = display_.readPixels();
        for (int row = 0; row < kRows; ++row)
            EXPECT_TRUE(near(frame.at(10, row), rgba(row * 20, 255 - row * 20, 0, 255))) << "row " << row;
    }
}

TEST_F(DisplayTest, APictureWhosePixelsAreReplacedDrawsTheNewOnes) {
    auto page = solid(rgba(255, 0, 0, 255));
    display_.clear({0.0f, 0.0f, 0.0f});
    draw(page.get(), rect({0, 0}, {10, 10}, 0xFFFFFFFFu));
    Image green;
    green.width = green.height = 4;
    green.pixels.assign(16, rgba(0, 255, 0, 128));
    page->replacePixels(std::move(green));
    EXPECT_FALSE(page->opaque());
    draw(page.get(), rect({20, 0}, {10, 10}, 0xFFFFFFFFu));
    const Image frame = display_.readPixels();
    EXPECT_TRUE(near(frame.at(25, 5), rgba(0, 255, 0, 255)));
}

TEST(DisplayWithoutScreen, AWindowWithNoDisplayIsRefused) {
    // SDL would fall back to drawing unseen; a game that wants a window must say so and stop.
    const int code = test::runInChild([] {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            Display display;
        } catch (const DisplayError& error) {
            return std::string(error.what()).find("no display") != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
}

// A picture read from a file leaves memory once the driver has it and is read again for a later display; one
// made in memory keeps its pixels on an offscreen display, for there is nothing to read it from.
TEST(DisplayTextures, APictureFromAFileIsDroppedAndReadAgainForTheNextDisplay) {
    test::ScratchFolder scratch;
    Image red;
    red.width = red.height = 4;
    red.pixels.assign(16, rgba(255, 0, 0, 255));
    red.savePng(scratch / "red.png");
    auto fromFile = Texture::load(scratch / "red.png");
    auto inMemory = solid(rgba(0, 0, 255, 255));
    DisplayOptions options;
    options.offscreen = true;
    for (int run = 0; run < 2; ++run) {
        Display display(options);
        display.clear({0.0f, 0.0f, 0.0f});
        const auto left = rect({0, 0}, {20, 20}, 0xFFFFFFFFu), right = rect({40, 0}, {20, 20}, 0xFFFFFFFFu);
        display.drawTriangles(fromFile.get(), left.data(), static_cast<int>(left.size()), kNoClip);
        display.drawTriangles(inMemory.get(), right.data(), static_cast<int>(right.size()), kNoClip);
        const Image frame = display.readPixels();
        EXPECT_TRUE(near(frame.at(10, 10), rgba(255, 0, 0, 255))) << "run " << run;
        EXPECT_TRUE(near(frame.at(50, 10), rgba(0, 0, 255, 255))) << "run " << run;
        EXPECT_TRUE(fromFile->pixels().pixels.empty());
        EXPECT_FALSE(inMemory->pixels().pixels.empty());
    }
}

TEST(Image, PremultipliesAndSurvivesAPngRoundTrip) {
    test::ScratchFolder scratch;
    Image image;
    image.width = 2;
    image.height = 1;
    image.pixels = {rgba(255, 255, 255, 128), rgba(10, 20, 30, 255)};
    image.savePng(scratch / "a.png");
    Image read = Image::load(scratch / "a.png");
    EXPECT_EQ(read.pixels, image.pixels);
    read.premultiply();
    EXPECT_EQ(read.at(0, 0), rgba(128, 128, 128, 128));
    EXPECT_EQ(read.at(1, 0), rgba(10, 20, 30, 255));
    EXPECT_THROW(Image::load(scratch / "missing.png"), ImageError);
}

}  // namespace
}  // namespace qm
