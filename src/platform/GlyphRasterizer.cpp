#include "platform/GlyphRasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace qm {

namespace {

// The drawn letter's bounding box within a rendered surface, and its coverage.
struct Trimmed {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

Trimmed trim(SDL_Surface* surface) {
    Trimmed out;
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    auto alphaAt = [surface](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return out;
    out.x0 = x0, out.y0 = y0, out.width = x1 - x0 + 1, out.height = y1 - y0 + 1;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.coverage[y * out.width + x] = alphaAt(x0 + x, y0 + y);
    return out;
}

// Renders one letter white on transparent, in 32-bit ARGB, so that alpha is the coverage.
SDL_Surface* render(TTF_Font* font, char32_t letter) {
    SDL_Surface* made = TTF_RenderGlyph32_Blended(font, letter, SDL_Color{255, 255, 255, 255});
    if (!made || made->format->format == SDL_PIXELFORMAT_ARGB8888) return made;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(made);
    return converted;
}

}  // namespace

std::unique_ptr<GlyphRasterizer> GlyphRasterizer::open(const std::string& path, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("font library: ") + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<GlyphRasterizer> made(new GlyphRasterizer(path));
    if (!made->font(16, 0)) {
        error = path + ": " + TTF_GetError();
        return nullptr;
    }
    return made;
}

GlyphRasterizer::~GlyphRasterizer() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* GlyphRasterizer::font(int size, int outline) {
    auto key = std::make_pair(size, outline);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(path_.c_str(), size);
    if (opened) {
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(opened, outline);
    }
    fonts_[key] = opened;
    return opened;
}

GlyphRasterizer::LineMetrics GlyphRasterizer::lineMetrics(int size) {
    TTF_Font* at = font(size, 0);
    if (!at) return {};
    return {TTF_FontAscent(at), -TTF_FontDescent(at), TTF_FontLineSkip(at)};
}

bool GlyphRasterizer::has(char32_t letter) {
    TTF_Font* at = font(16, 0);
    return at && TTF_GlyphIsProvided32(at, letter) != 0;
}

int GlyphRasterizer::kerning(char32_t left, char32_t right, int size) {
    TTF_Font* at = font(size, 0);
    return at ? TTF_GetFontKerningSizeGlyphs32(at, left, right) : 0;
}

std::optional<GlyphRasterizer::Glyph> GlyphRasterizer::plain(char32_t letter, int size) {
    TTF_Font* at = font(size, 0);
    if (!at || !TTF_GlyphIsProvided32(at, letter)) return std::nullopt;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(at, letter, &minX, &maxX, &minY, &maxY, &advance) != 0) return std::nullopt;
    Glyph glyph;
    glyph.advance = advance;
    SDL_Surface* surface = render(at, letter);
    if (!surface) return glyph;  // nothing to draw, such as a blank
    Trimmed cut = trim(surface);
    SDL_FreeSurface(surface);
    // The rendered surface puts the pen at the left edge, or further right by what reaches left of it, and
    // the baseline at the ascent, or lower when the letter (a capital with stacked marks) rises above it.
    const int penX = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(at), maxY);
    glyph.width = cut.width, glyph.height = cut.height;
    glyph.left = cut.x0 - penX;
    glyph.top = baseline - cut.y0;
    glyph.coverage = std::move(cut.coverage);
    return glyph;
}

std::optional<GlyphRasterizer::Glyph> GlyphRasterizer::glyph(char32_t letter, int size, int outline) {
    std::optional<Glyph> base = plain(letter, size);
    if (!base || outline <= 0 || base->width == 0) return base;
    TTF_Font* at = font(size, outline);
    SDL_Surface* surface = at ? render(at, letter) : nullptr;
    if (!surface) return base;
    Trimmed cut = trim(surface);
    SDL_FreeSurface(surface);
    // The band reaches equally far out on every side, so its box shares the plain letter's centre.
    Glyph band;
    band.advance = base->advance;
    band.width = cut.width, band.height = cut.height;
    band.left = base->left - (cut.width - base->width) / 2;
    band.top = base->top + (cut.height - base->height) / 2;
    band.coverage = std::move(cut.coverage);
    return band;
}

}  // namespace qm
