#pragma once
// The letters of the UI font, rasterised on first use into one texture page per size bucket that every label
// shares, so that labels of one size draw in one batch. A page starts small and doubles when it fills; glyph
// rectangles are kept in pixels, so that what was laid out stays right when a page grows.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"

namespace qm {

class GlyphRasterizer;
class Texture;

class GlyphAtlas {
  public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

    // One letter in a page, at the bucket's size.
    struct Glyph {
        glm::vec2 offset{0.0f};  // pen to the bitmap's top-left corner, y up
        glm::vec2 size{0.0f};    // px
        glm::vec4 rect{0.0f};    // in the page, px: x0, y0, x1, y1
        float advance = 0.0f;
        bool drawn = false;  // has pixels (a blank has none)
    };
    // Line metrics at the bucket's size. The ascent leaves room for the tallest stacked tone marks and the
    // descent for marks under letters that already hang below the line.
    struct Face {
        int size = 0;
        float ascent = 0.0f;
        float descent = 0.0f;
    };

    // The atlas of the UI font, opened on first use.
    static GlyphAtlas& shared();
    // Changes the font file of the shared atlas; the atlas starts again from empty.
    static void useFont(std::string path);

    explicit GlyphAtlas(std::string fontPath);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Whether the font could be opened; without it nothing is drawn.
    bool ready() const { return rasterizer_ != nullptr; }
    // The bucket that a size is drawn from: the smallest at or above it.
    static int bucket(float size);
    const Face& face(int bucket);
    // The letter at a bucket's size, with an outline band of `outline` px when above 0. A letter the font
    // lacks is drawn as a replacement mark.
    const Glyph& glyph(char32_t letter, int bucket, int outline = 0);
    float kerning(char32_t left, char32_t right, int bucket);
    // The page's texture as it stands now (its pixels renewed after letters were added), and its size in px.
    std::shared_ptr<Texture> texture(int bucket);
    glm::vec2 pageSize(int bucket);

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        Image pixels;
        std::vector<Shelf> shelves;
        std::unordered_map<uint64_t, Glyph> glyphs;
        std::shared_ptr<Texture> texture;
        bool dirty = true;
        Face face;
    };

    Page& page(int bucket);
    Glyph make(Page& page, char32_t letter, int size, int outline);
    bool place(Page& page, int width, int height, glm::ivec2& at);
    void grow(Page& page);

    std::string path_;
    std::unique_ptr<GlyphRasterizer> rasterizer_;
    std::unordered_map<int, Page> pages_;
};

}  // namespace qm
