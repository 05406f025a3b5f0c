/*
 * Works on premultiplied pixels in plain row-major buffers. crop and greyed return new pictures
 * and leave their own untouched, while blitExtruded overwrites pixels of the picture it is called
 * on and clips at its borders.
 */
#include "Image.h"

#include <algorithm>
#include <cstring>

namespace bake {

namespace {
// Rec. 601 luma weights in 1/1024ths; they sum to 1024, so white stays white.
constexpr int kLumaRed = 306;
constexpr int kLumaGreen = 601;
constexpr int kLumaBlue = 117;
constexpr int kLumaShift = 10;
}  // namespace

Rect Image::opaqueBounds() const {
    // Starts inside out, so the first visible pixel sets all four edges; right stays -1 when there
    // is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Does not clip, so the rectangle must lie inside the picture, as one from opaqueBounds does.
Image Image::crop(const Rect& rect) const {
    Image result(rect.w, rect.h);
    for (int y = 0; y < rect.h; ++y) {
        std::memcpy(result.at(0, y), at(rect.x, rect.y + y), static_cast<std::size_t>(rect.w) * 4);
    }
    return result;
}

Image Image::greyed() const {
    Image result = *this;
    for (std::size_t i = 0; i < result.pixels.size(); i += 4) {
        std::uint8_t* p = &result.pixels[i];
        // (200, 100, 50) gives 127150 >> 10, which is 124.
        const int luma = (p[0] * kLumaRed + p[1] * kLumaGreen + p[2] * kLumaBlue) >> kLumaShift;
        // Premultiplied colour may not exceed alpha; the cap keeps that true of the result.
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::min(luma, static_cast<int>(p[3])));
    }
    return result;
}

void Image::blitExtruded(const Image& source, int x, int y, int extrude) {
    if (source.width == 0 || source.height == 0) return;
    for (int row = -extrude; row < source.height + extrude; ++row) {
        // Rows outside the source read its nearest edge row, and columns likewise. A source 10 px
        // wide at x = 4 with extrude 2 fills columns 2 to 15.
        const int sourceRow = std::clamp(row, 0, source.height - 1);
        const int targetRow = y + row;
        if (targetRow < 0 || targetRow >= height) continue;
        for (int column = -extrude; column < source.width + extrude; ++column) {
            const int targetColumn = x + column;
            if (targetColumn < 0 || targetColumn >= width) continue;
            const int sourceColumn = std::clamp(column, 0, source.width - 1);
            // Replaces the target pixel, alpha included, without blending.
            std::memcpy(at(targetColumn, targetRow), source.at(sourceColumn, sourceRow), 4);
        }
    }
}

}  // namespace bake
