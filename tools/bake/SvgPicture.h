#pragma once
// One SVG picture rasterised at its own size and trimmed of its transparent edges, with what the atlas index
// says about it: where the trimmed part sat, its pivot and its nine-slice borders.

#include "Image.h"

#include <array>
#include <filesystem>
#include <optional>

namespace bake {

struct SvgPicture {
    Image image;      // trimmed, premultiplied RGBA
    int offsetX = 0;  // trimmed image's top-left within the untrimmed picture
    int offsetY = 0;
    int fullWidth = 0;  // untrimmed size
    int fullHeight = 0;
    float pivotX = 0.5f;  // 0..1 of the untrimmed size, y from the bottom
    float pivotY = 0.5f;
    std::optional<std::array<int, 4>> slice;  // left, top, right, bottom in px of the untrimmed picture

    // Throws BakeError "<file>: <cause>" for a picture that does not parse, has no size, or bad attributes.
    static SvgPicture load(const std::filesystem::path& file);
};

}  // namespace bake
