#pragma once
// An RGBA picture in memory, 8 bits a channel, colour premultiplied by alpha, rows top to bottom; with the
// few pixel operations the bakers need (trim, grey, copy into a page with extruded edges).

#include <cstdint>
#include <vector>

namespace bake {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }

    // The smallest rectangle holding every pixel with alpha above zero; an empty rectangle when there is
    // none.
    Rect opaqueBounds() const;
    Image crop(const Rect& rect) const;
    // Luminance in place of colour, alpha kept. Premultiplied colour stays premultiplied since luminance is
    // linear.
    Image greyed() const;
    // Copies `source` with its top-left at (x, y) and repeats its edge pixels `extrude` pixels outward, so
    // that bilinear filtering at the sprite's edge reads the sprite and not its neighbour.
    void blitExtruded(const Image& source, int x, int y, int extrude);
};

}  // namespace bake
