/*
 * Builds a glyph from coverage masks: FreeType rasterises the filled shape and, if there is an
 * outline, its stroke; the shadow is derived from the two united; then each pixel is composed from
 * shadow, outline and fill, bottom to top. Masks carry their position relative to the pen on the
 * baseline, so masks of different sizes are matched by coordinates and not by index. The canvas is
 * cropped to what is visible, and only the vertical position of the crop is handed on with the
 * image.
 */
#include "GlyphPainter.h"

#include "BakeContext.h"

#include FT_GLYPH_H
#include FT_TRUETYPE_TABLES_H

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {
constexpr float kFixed = 64.0f;       // FreeType's 26.6 fixed point
constexpr float kCapFallback = 0.7f;  // of the em, for a face that does not state its cap height

// A coverage mask placed relative to the pen on the baseline, y down.
struct Mask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<float> alpha;
    // Coverage is 0 outside the mask, which lets unite and shadowOf read beyond the edges without
    // checks of their own.
    float at(int x, int y) const {  // x, y in baseline space
        x -= left;
        y -= top;
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return alpha[static_cast<std::size_t>(y) * width + x];
    }
};

// The final 0 tells FreeType to keep the source, so the caller still owns `glyph` and only the new
// bitmap is freed here. A failed rendering gives an empty mask, which paints nothing.
Mask rasterise(FT_Glyph glyph) {
    FT_Glyph copy = glyph;
    Mask mask;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 0) != 0) return mask;
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(copy);
    mask.left = bitmap->left;
    // FreeType counts the top row upward from the baseline, so 35 becomes -35 with y down.
    mask.top = -bitmap->top;
    mask.width = static_cast<int>(bitmap->bitmap.width);
    mask.height = static_cast<int>(bitmap->bitmap.rows);
    mask.alpha.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            mask.alpha[static_cast<std::size_t>(y) * mask.width + x] =
                bitmap->bitmap.buffer[y * bitmap->bitmap.pitch + x] / 255.0f;
        }
    }
    FT_Done_Glyph(copy);
    return mask;
}

// Union of two masks (the stroke covers the outline's band, the fill its inside).
Mask unite(const Mask& a, const Mask& b) {
    Mask u;
    // An empty mask still counts as a point at the origin and can widen the bounds; paint trims
    // that away at the end.
    u.left = std::min(a.left, b.left);
    u.top = std::min(a.top, b.top);
    u.width = std::max(a.left + a.width, b.left + b.width) - u.left;
    u.height = std::max(a.top + a.height, b.top + b.height) - u.top;
    u.alpha.resize(static_cast<std::size_t>(u.width) * u.height);
    for (int y = 0; y < u.height; ++y) {
        for (int x = 0; x < u.width; ++x) {
            // The larger value, not the sum, keeps overlapping soft edges within 0..1.
            u.alpha[static_cast<std::size_t>(y) * u.width + x] =
                std::max(a.at(u.left + x, u.top + y), b.at(u.left + x, u.top + y));
        }
    }
    return u;
}

// Moves a mask and softens it with a box blur run twice each way, close enough to a gaussian for a shadow.
Mask shadowOf(const Mask& shape, int dx, int dy, int blur) {
    Mask s = shape;
    s.left += dx;
    s.top += dy;
    if (blur <= 0) return s;
    // Each of the two rounds spreads the shape by `blur` pixels: a blur of 3 reaches 6 px on every
    // side.
    const int grow = 2 * blur;
    Mask padded;
    padded.left = s.left - grow;
    padded.top = s.top - grow;
    padded.width = s.width + 2 * grow;
    padded.height = s.height + 2 * grow;
    padded.alpha.assign(static_cast<std::size_t>(padded.width) * padded.height, 0);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.alpha[static_cast<std::size_t>(y) * padded.width + x] =
                s.at(padded.left + x, padded.top + y);
        }
    }
    // Writes into a separate buffer, since pixels already blurred must not feed their neighbours
    // in the same pass. With blur 1 a lone 1 becomes 1/3 1/3 1/3 in a row, and 1/9 2/9 3/9 2/9 1/9
    // after the second horizontal pass.
    auto pass = [&](int stepX, int stepY) {
        std::vector<float> out(padded.alpha.size());
        for (int y = 0; y < padded.height; ++y) {
            for (int x = 0; x < padded.width; ++x) {
                float sum = 0;
                for (int k = -blur; k <= blur; ++k) {
                    sum += padded.at(padded.left + x + k * stepX, padded.top + y + k * stepY);
                }
                out[static_cast<std::size_t>(y) * padded.width + x] = sum / float(2 * blur + 1);
            }
        }
        padded.alpha = std::move(out);
    };
    for (int round = 0; round < 2; ++round) {
        pass(1, 0);
        pass(0, 1);
    }
    return padded;
}

// Premultiplied "over": the layer goes on top of what is already there.
void over(float* dst, const Colour& c, float coverage) {
    const float a = c.a * coverage;
    dst[0] = c.r * a + dst[0] * (1 - a);
    dst[1] = c.g * a + dst[1] * (1 - a);
    dst[2] = c.b * a + dst[2] * (1 - a);
    dst[3] = a + dst[3] * (1 - a);
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

GlyphPainter::GlyphPainter(const FontRecipe& recipe) : recipe_(recipe) {
    if (FT_Init_FreeType(&library_) != 0) throw BakeError{"FreeType cannot start"};
    if (FT_New_Face(library_, recipe.face.c_str(), 0, &face_) != 0) {
        // The destructor does not run when a constructor throws, so the library is released by
        // hand.
        FT_Done_FreeType(library_);
        throw BakeError{recipe.source.string() + ": cannot open the face " + recipe.face.string()};
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(recipe.size));
    FT_Stroker_New(library_, &stroker_);
    if (recipe.outline) {
        // The stroker takes a radius, so a width of 4 becomes 256 and reaches 4 px to both sides
        // of the contour; the inner part disappears under the fill.
        FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(recipe.outline->width * kFixed),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }
    const float em = static_cast<float>(face_->units_per_EM);
    // Font units scale by size / em: an ascender of 950 in a 1000-unit em at size 50 is 47.5,
    // rounded to 48.
    ascent_ = recipe.ascent.value_or(static_cast<int>(std::lround(face_->ascender * recipe.size / em)));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // The table pointer is null for a face without an OS/2 table, and the height may be left at 0;
    // both take the fallback, 35 px at size 50.
    capHeight_ =
        (os2 && os2->sCapHeight > 0) ? os2->sCapHeight * recipe.size / em : kCapFallback * recipe.size;
}

GlyphPainter::~GlyphPainter() {
    // The stroker and the face belong to the library, so the library goes last.
    FT_Stroker_Done(stroker_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

// Although const, this loads into the face's single glyph slot, so calls on one painter must not
// overlap.
PaintedGlyph GlyphPainter::paint(char32_t character) const {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    FT_Glyph glyph = nullptr;
    // Index 0 stands for a missing character. Embedded bitmaps are refused because the stroker
    // needs an outline.
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        throw BakeError{fmt::format("{}: the face {} has no glyph for U+{:04X}", recipe_.source.string(),
                                    recipe_.face.string(), static_cast<unsigned>(character))};
    }
    const Mask fill = rasterise(glyph);
    Mask shape = fill;
    if (recipe_.outline) {
        FT_Glyph stroked = glyph;
        FT_Glyph_Copy(glyph, &stroked);
        // The 1 makes FreeType free the copy as its stroke replaces it; the original glyph is
        // still released on its own below.
        FT_Glyph_Stroke(&stroked, stroker_, 1);
        shape = unite(rasterise(stroked), fill);
        FT_Done_Glyph(stroked);
    }
    FT_Done_Glyph(glyph);
    // Cast from the outlined shape, so the shadow follows the outer edge of the outline.
    const Mask shadow = recipe_.shadow
                            ? shadowOf(shape, recipe_.shadow->dx, recipe_.shadow->dy, recipe_.shadow->blur)
                            : Mask{};
    const Mask bounds = recipe_.shadow ? unite(shape, shadow) : shape;

    Image canvas(bounds.width, bounds.height);
    std::vector<float> pixel(4);
    for (int y = 0; y < bounds.height; ++y) {
        const int by = bounds.top + y;
        // Measured at the row's centre: with a cap height of 35, row -35 gives 0.5/35 or 0.014 and
        // row -1 gives 0.986. Accents above the capitals fall below 0 and descenders above 1.
        const float t = (by + 0.5f + capHeight_) / capHeight_;  // 0 at the capitals' top, 1 on the baseline
        const Colour fillColour = recipe_.fillAt(t);
        for (int x = 0; x < bounds.width; ++x) {
            const int bx = bounds.left + x;
            std::fill(pixel.begin(), pixel.end(), 0.0f);
            if (recipe_.shadow) over(pixel.data(), recipe_.shadow->colour, shadow.at(bx, by));
            // Covers the fill's area as well, so the soft edge of the fill blends into the outline
            // and not into the shadow.
            if (recipe_.outline) over(pixel.data(), recipe_.outline->colour, shape.at(bx, by));
            over(pixel.data(), fillColour, fill.at(bx, by));
            std::uint8_t* out = canvas.at(x, y);
            for (int c = 0; c < 4; ++c) out[c] = toByte(pixel[c]);
        }
    }
    const Rect visible = canvas.opaqueBounds();
    // A glyph with nothing visible becomes one transparent pixel, so it still gets a place and a
    // table line.
    if (visible.w == 0) return {Image(1, 1), 0};
    // The crop is relative to the canvas: a canvas top of -40 with the first visible row at 3
    // gives -37.
    return {canvas.crop(visible), bounds.top + visible.y};
}

}  // namespace bake
