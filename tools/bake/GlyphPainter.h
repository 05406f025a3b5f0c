#pragma once
// Draws single characters of a face in a recipe's style (drop shadow, outline, gradient fill) with FreeType,
// each trimmed to its visible pixels, premultiplied RGBA. One painter per thread: FreeType is not shared.

#include "FontRecipe.h"
#include "Image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

namespace bake {

struct PaintedGlyph {
    Image image;
    int top = 0;  // the image's top edge, px below the baseline (negative: above it)
};

class GlyphPainter {
  public:
    // Throws BakeError when the face cannot be opened.
    explicit GlyphPainter(const FontRecipe& recipe);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // Throws BakeError when the face has no glyph for the character.
    PaintedGlyph paint(char32_t character) const;
    // Pixels from the line top down to the baseline.
    int ascent() const { return ascent_; }

  private:
    const FontRecipe& recipe_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    int ascent_ = 0;
    float capHeight_ = 0;
};

}  // namespace bake
