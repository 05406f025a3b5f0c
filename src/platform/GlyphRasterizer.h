#pragma once
// Turns the letters of one TrueType font into coverage bitmaps at a pixel size, plain or with an outline
// drawn round them, with the metrics needed to lay them out. The text widgets keep what it makes in their own
// atlas.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name for its type

namespace qm {

class GlyphRasterizer {
  public:
    // Metrics of a line at one size, px. Descent is positive, below the baseline.
    struct LineMetrics {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
    };
    // One letter: a coverage bitmap placed relative to the pen on the baseline (y up).
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;                   // pen to the bitmap's left edge
        int top = 0;                    // baseline up to the bitmap's top edge
        int advance = 0;                // pen movement after the letter
        std::vector<uint8_t> coverage;  // width * height, top row first
    };

    // Opens a font file; empty with `error` set when it cannot be read.
    static std::unique_ptr<GlyphRasterizer> open(const std::string& path, std::string& error);
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;
    ~GlyphRasterizer();

    LineMetrics lineMetrics(int size);
    bool has(char32_t letter);
    // The letter at `size` px; with `outline` > 0 the bitmap is the band of that width round the letter's
    // shape, centred on the plain letter. Nothing when the font cannot draw it.
    std::optional<Glyph> glyph(char32_t letter, int size, int outline = 0);
    // Extra pen movement between two letters, px.
    int kerning(char32_t left, char32_t right, int size);

  private:
    explicit GlyphRasterizer(std::string path) : path_(std::move(path)) {}
    _TTF_Font* font(int size, int outline);
    std::optional<Glyph> plain(char32_t letter, int size);

    std::string path_;
    std::map<std::pair<int, int>, _TTF_Font*> fonts_;  // by size and outline
};

}  // namespace qm
