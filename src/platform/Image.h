#pragma once
// Pixels in main memory, read from and written to PNG files: RGBA8 with r in the low byte, rows top to
// bottom.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// A picture file that cannot be read or written; the message names the file and the cause.
class ImageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Reads a PNG (or any picture SDL_image knows) as RGBA8; throws ImageError.
    static Image load(const std::filesystem::path& file);
    // Decodes a PNG or JPEG held in memory as RGBA8. Its size is read from the header first, and a picture
    // wider or taller than `maxSide` is refused before it is decoded; any other kind of bytes, a broken
    // picture or an oversized one throws ImageError, the message starting with `what`.
    static Image decode(std::string_view bytes, std::string_view what, int maxSide);
    // The width and height written in a PNG or JPEG header; nothing for other bytes.
    static std::optional<std::pair<int, int>> headerSize(std::string_view bytes);
    // The picture scaled to `width` x `height` by averaging the source pixels that fall in each target one.
    Image resized(int width, int height) const;
    // Writes a PNG; throws ImageError.
    void savePng(const std::filesystem::path& file) const;
    // Writes a JPEG (the form of friends' cached pictures) at `quality` 1 to 100; throws ImageError.
    void saveJpeg(const std::filesystem::path& file, int quality) const;
    // Multiplies each colour channel by its alpha, for pictures that were not baked premultiplied.
    void premultiply();
};

}  // namespace qm
