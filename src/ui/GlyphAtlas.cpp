/*
 * Draws letters on demand into one square page per size bucket and hands out their metrics and
 * place on the page. glyph() answers from the page's cache or calls make(), which rasterizes,
 * finds room through place() and doubles the page through grow() when there is none. That changes
 * only the pixels in memory; texture() sends them to the driver when next asked. Glyphs should
 * thus be fetched before the texture and page size, since a new letter can enlarge the page.
 */
#include "ui/GlyphAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "engine/Log.h"
#include "platform/GlyphRasterizer.h"
#include "platform/Texture.h"

namespace qm {

namespace {

constexpr std::array<int, 14> kBuckets{12, 16, 20, 24, 28, 32, 36, 40, 48, 56, 64, 80, 96, 128};
constexpr int kFirstPageSize = 256;
constexpr int kLargestPageSize = 2048;
constexpr int kGap = 1;  // clear pixels between letters, so that filtering never reaches a neighbour
// Capitals with two marks stacked above them, and letters with marks hung below: together they set how far
// a line must reach up and down.
constexpr std::array<char32_t, 10> kTallest{U'Ẫ', U'Ẵ', U'Ẩ', U'Ẳ', U'Ễ', U'Ể', U'Ỗ', U'Ổ', U'Ữ', U'Ử'};
constexpr std::array<char32_t, 6> kDeepest{U'g', U'j', U'ỵ', U'ỹ', U'Ặ', U'ậ'};
constexpr char32_t kReplacement = 0xFFFD;

// The outline fills the upper 32 bits and the letter the lower, so plain and outlined forms are
// cached apart: letter 0x41 with outline 2 gives 0x200000041.
uint64_t key(char32_t letter, int outline) {
    return (static_cast<uint64_t>(outline) << 32) | letter;
}

std::unique_ptr<GlyphAtlas>& sharedSlot() {
    static std::unique_ptr<GlyphAtlas> atlas;
    return atlas;
}

std::string& sharedPath() {
    static std::string path = GlyphAtlas::kDefaultFont;
    return path;
}

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    auto& slot = sharedSlot();
    if (!slot) slot = std::make_unique<GlyphAtlas>(sharedPath());
    return *slot;
}

// Destroys the current atlas, so references from shared() must not be kept across this call; the
// next shared() opens the new font.
void GlyphAtlas::useFont(std::string path) {
    sharedPath() = std::move(path);
    sharedSlot().reset();
}

GlyphAtlas::GlyphAtlas(std::string fontPath) : path_(std::move(fontPath)) {
    std::string error;
    rasterizer_ = GlyphRasterizer::open(path_, error);
    if (!rasterizer_) log::error("UI font {}: {}; labels draw nothing", path_, error);
}

GlyphAtlas::~GlyphAtlas() = default;

// Rounds up by taking the first match, which needs kBuckets in ascending order: 17 gives 20, and
// anything above 128 gives 128.
int GlyphAtlas::bucket(float size) {
    for (int candidate : kBuckets)
        if (static_cast<float>(candidate) >= size) return candidate;
    return kBuckets.back();
}

GlyphAtlas::Page& GlyphAtlas::page(int bucket) {
    auto found = pages_.find(bucket);
    if (found != pages_.end()) return found->second;
    Page& made = pages_[bucket];
    made.pixels.width = made.pixels.height = kFirstPageSize;
    made.pixels.pixels.assign(static_cast<size_t>(kFirstPageSize) * kFirstPageSize, 0u);
    made.face.size = bucket;
    if (rasterizer_) {
        const auto line = rasterizer_->lineMetrics(bucket);
        made.face.ascent = static_cast<float>(line.ascent);
        made.face.descent = static_cast<float>(line.descent);
        for (char32_t letter : kTallest)
            if (auto g = rasterizer_->glyph(letter, bucket))
                made.face.ascent = std::max(made.face.ascent, static_cast<float>(g->top));
        // height - top is the part below the baseline: a letter 20 high with its top 15 above the
        // baseline reaches 5 down.
        for (char32_t letter : kDeepest)
            if (auto g = rasterizer_->glyph(letter, bucket))
                made.face.descent = std::max(made.face.descent, static_cast<float>(g->height - g->top));
    }
    return made;
}

const GlyphAtlas::Face& GlyphAtlas::face(int bucket) {
    return page(bucket).face;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t letter, int bucket, int outline) {
    Page& at = page(bucket);
    const uint64_t id = key(letter, outline);
    if (auto found = at.glyphs.find(id); found != at.glyphs.end()) return found->second;
    // Built before the emplace, because make() may call glyph() again and add the replacement
    // letter to this same map.
    Glyph made = make(at, letter, bucket, outline);
    return at.glyphs.emplace(id, made).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::make(Page& at, char32_t letter, int size, int outline) {
    if (!rasterizer_) return {};
    if (!rasterizer_->has(letter)) {
        static std::unordered_set<char32_t> reported;
        if (reported.insert(letter).second)
            log::info("UI font {} has no letter U+{:04X}", path_, uint32_t(letter));
        const char32_t stand = rasterizer_->has(kReplacement) ? kReplacement : U'?';
        // The comparison ends the recursion when the font lacks the replacement too. Otherwise the
        // result is cached under both letters, which share one picture.
        return letter == stand ? Glyph{} : glyph(stand, size, outline);
    }
    auto drawn = rasterizer_->glyph(letter, size, outline);
    Glyph out;
    if (!drawn) return out;
    // Set before the early returns, so a space, or a letter the full page cannot take, keeps its
    // advance.
    out.advance = static_cast<float>(drawn->advance);
    if (drawn->width == 0 || drawn->height == 0) return out;
    glm::ivec2 corner;
    while (!place(at, drawn->width, drawn->height, corner)) {
        if (at.pixels.width >= kLargestPageSize) {
            log::error("UI font page of size {} is full; U+{:04X} is not drawn", size, uint32_t(letter));
            return out;
        }
        grow(at);
    }
    for (int y = 0; y < drawn->height; ++y)
        for (int x = 0; x < drawn->width; ++x) {
            const uint32_t cover = drawn->coverage[y * drawn->width + x];
            // White, premultiplied: every channel carries the coverage.
            at.pixels.pixels[static_cast<size_t>(corner.y + y) * at.pixels.width + corner.x + x] =
                cover * 0x01010101u;
        }
    at.dirty = true;
    out.drawn = true;
    out.offset = glm::vec2(drawn->left, drawn->top);
    out.size = glm::vec2(drawn->width, drawn->height);
    // Kept in pixels, because grow() leaves letters at their corner; a fraction of the page would
    // change with each doubling.
    out.rect = glm::vec4(corner.x, corner.y, corner.x + drawn->width, corner.y + drawn->height);
    return out;
}

// Fills shelves of fixed height, choosing the lowest one that fits. On an empty page a 10 by 14
// letter opens a shelf at y 1 of height 15 and moves its x from 1 to 12; the next shelf would
// start at y 16.
bool GlyphAtlas::place(Page& at, int width, int height, glm::ivec2& corner) {
    const int w = width + kGap, h = height + kGap;
    Shelf* best = nullptr;
    for (Shelf& shelf : at.shelves)
        if (shelf.height >= h && shelf.x + w <= at.pixels.width && (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        const int top = at.shelves.empty() ? kGap : at.shelves.back().y + at.shelves.back().height;
        if (top + h > at.pixels.height || kGap + w > at.pixels.width) return false;
        at.shelves.push_back(Shelf{top, h, kGap});
        best = &at.shelves.back();
    }
    corner = glm::ivec2(best->x, best->y);
    best->x += w;
    return true;
}

// Rows are copied one by one because the row length changes: row 1 starts at 256 in a first page
// and at 512 in its successor. The shelves stay valid, as they only gain room to the right and
// below.
void GlyphAtlas::grow(Page& at) {
    const int size = at.pixels.width * 2;
    std::vector<uint32_t> larger(static_cast<size_t>(size) * size, 0u);
    for (int y = 0; y < at.pixels.height; ++y)
        std::copy_n(&at.pixels.pixels[static_cast<size_t>(y) * at.pixels.width], at.pixels.width,
                    &larger[static_cast<size_t>(y) * size]);
    at.pixels.pixels = std::move(larger);
    at.pixels.width = at.pixels.height = size;
    at.dirty = true;
}

float GlyphAtlas::kerning(char32_t left, char32_t right, int bucket) {
    return rasterizer_ ? static_cast<float>(rasterizer_->kerning(left, right, bucket)) : 0.0f;
}

std::shared_ptr<Texture> GlyphAtlas::texture(int bucket) {
    Page& at = page(bucket);
    // A texture of another size is replaced, not resized, so a pointer fetched earlier still holds
    // the smaller page.
    if (!at.texture || at.texture->width() != at.pixels.width) {
        at.texture = std::make_shared<Texture>(at.pixels);
        // The atlas lives as long as the process, through any number of displays: each needs the pixels.
        at.texture->keepPixels();
    } else if (at.dirty) {
        // Letters added to a page of the same size go to the driver once, however many labels of the frame
        // added them.
        at.texture->replacePixels(at.pixels);
    }
    at.dirty = false;
    return at.texture;
}

glm::vec2 GlyphAtlas::pageSize(int bucket) {
    const Page& at = page(bucket);
    return glm::vec2(at.pixels.width, at.pixels.height);
}

}  // namespace qm
