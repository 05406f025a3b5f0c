#pragma once
// One SVG picture rasterised at its own size and trimmed of its transparent edges, with what the atlas index
// says about it: where the trimmed part sat, its pivot and its nine-slice borders.
//
// A picture may place other pictures of the game with <image href="../Factory/Machine/Type1/Level1.svg" x y
// width height/>, the path relative to the placing picture. The placed picture is drawn as it is drawn in the
// game, so a scene made of the game's own pieces never copies their drawing.

#include "Image.h"

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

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

    // `art` is the folder of all pictures. Throws BakeError "<file>: <cause>" for a picture that does not
    // parse, has no size, has bad attributes or places a picture it cannot.
    static SvgPicture load(const std::filesystem::path& file, const std::filesystem::path& art);

    // The pictures that `file` places, as files under `art`, in the order they appear. Throws BakeError for
    // a place that is not a picture under `art`, or a placed picture that places pictures itself.
    static std::vector<std::filesystem::path> placedPictures(const std::filesystem::path& file,
                                                             const std::filesystem::path& art);
};

}  // namespace bake
