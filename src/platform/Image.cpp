/*
 * Turns picture files and bytes in memory into RGBA8 pixels, and writes such pixels back as PNG or
 * JPEG. A file goes to libpng first, which fills the image's own memory, and SDL_image takes over
 * what libpng declines. Bytes in memory have their header measured before SDL_image may decode
 * them. Both SDL_image routes end in fromSurface, which brings whatever layout the decoder chose
 * to the one format used here.
 */
#include "platform/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace qm {
namespace {

// RGBA bytes in memory order, which is r in the low byte of a little-endian word.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The cast keeps bytes from 0x80 up positive; a signed char 0xFF would widen to 0xFFFFFFFF and
// match no marker. The caller makes sure that `at` is in range.
unsigned byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Most significant byte first, as PNG and JPEG store numbers: 00 00 02 80 gives 640. The result
// has room for four bytes at most.
unsigned bigEndian(std::string_view bytes, std::size_t at, int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

std::optional<std::pair<int, int>> pngSize(std::string_view bytes) {
    constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length and type, width, height
    if (bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // A side of 2^31 or more turns negative here, which decode refuses along with zero.
    return std::pair{static_cast<int>(bigEndian(bytes, 16, 4)), static_cast<int>(bigEndian(bytes, 20, 4))};
}

// Walks the JPEG segments up to the first start-of-frame, which holds the size.
std::optional<std::pair<int, int>> jpegSize(std::string_view bytes) {
    // Starts behind the two-byte start marker that headerSize has already matched.
    std::size_t at = 2;
    // The bound covers the furthest byte read below, at + 8, so a header cut short ends the walk
    // with nothing.
    while (at + 9 < bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) return std::nullopt;
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        // These markers stand alone with no length behind them; reading one would send the walk to
        // an arbitrary place.
        const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (standalone) {
            at += 2;
            continue;
        }
        // C4, C8 and CC lie among the frame markers but hold no size: Huffman tables, a reserved
        // code and arithmetic coding settings.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Behind the marker and the length comes one byte of precision, then the height before the
        // width.
        if (frame)
            return std::pair{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                             static_cast<int>(bigEndian(bytes, at + 5, 2))};
        // The length counts its own two bytes but not the marker's: a length of 16 moves the walk
        // on by 18.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

Image fromSurface(SDL_Surface* loaded, const std::string& what) {
    // Straight into the image's own pixels where SDL can, so that a big page is never held three times.
    if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
        Image image;
        image.width = loaded->w;
        image.height = loaded->h;
        image.pixels.resize(static_cast<size_t>(image.width) * image.height);
        // This call takes no palette, which is why indexed surfaces are kept away from it. A
        // failure is not reported but falls through to the surface conversion below.
        if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                              kFormat, image.pixels.data(), image.width * 4) == 0)
            return image;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, kFormat, 0));
    if (!rgba) throw ImageError(what + ": " + SDL_GetError());
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Row by row, because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * image.width], source + y * rgba->pitch,
                    static_cast<size_t>(image.width) * 4);
    return image;
}

// A PNG read straight into the image's pixels, with no copy on the way; nothing when the file is not a PNG
// the reader takes (SDL reads those).
std::optional<Image> readPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // A file that cannot be opened also leaves here; load then tries SDL_image, whose error is the
    // one reported.
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), static_cast<png_int_32>(png.width * 4),
                               nullptr)) {
        const std::string cause = png.message;
        png_image_free(&png);
        throw ImageError(file.string() + ": " + cause);
    }
    return image;
}

}  // namespace

Image Image::load(const std::filesystem::path& file) {
    if (std::optional<Image> read = readPng(file)) return std::move(*read);
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) throw ImageError(file.string() + ": " + IMG_GetError());
    return fromSurface(loaded.get(), file.string());
}

std::optional<std::pair<int, int>> Image::headerSize(std::string_view bytes) {
    if (bytes.size() >= sizeof kPngSignature &&
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
        return pngSize(bytes);
    if (bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8) return jpegSize(bytes);
    return std::nullopt;
}

Image Image::decode(std::string_view bytes, std::string_view what, int maxSide) {
    const std::string name(what);
    const auto size = headerSize(bytes);
    if (!size) throw ImageError(name + ": not a PNG or JPEG picture");
    if (size->first <= 0 || size->second <= 0 || size->first > maxSide || size->second > maxSide)
        throw ImageError(name + ": the picture is " + std::to_string(size->first) + " x " +
                         std::to_string(size->second) + ", more than " + std::to_string(maxSide) + " a side");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw ImageError(name + ": " + SDL_GetError());
    // The 1 has SDL_image close the stream, on failure too, so it needs no owner here.
    SurfacePtr loaded(IMG_Load_RW(stream, 1));
    if (!loaded) throw ImageError(name + ": " + IMG_GetError());
    // The side limit was tested against the header alone, so a decoder that arrives at another
    // size is turned away.
    if (loaded->w != size->first || loaded->h != size->second)
        throw ImageError(name + ": the picture's header does not match its pixels");
    return fromSurface(loaded.get(), name);
}

Image Image::resized(int toWidth, int toHeight) const {
    Image out;
    out.width = toWidth;
    out.height = toHeight;
    out.pixels.assign(static_cast<size_t>(toWidth) * toHeight, 0);
    if (width <= 0 || height <= 0) return out;
    for (int y = 0; y < toHeight; ++y) {
        // Source rows y0 up to but not including y1 feed this target row: 5 rows shrunk to 2 give
        // 0-1 and 2-4. When enlarging, the range would often be empty, so max keeps at least one
        // row and `count` never reaches zero.
        const int y0 = y * height / toHeight;
        const int y1 = std::max(y0 + 1, (y + 1) * height / toHeight);
        for (int x = 0; x < toWidth; ++x) {
            const int x0 = x * width / toWidth;
            const int x1 = std::max(x0 + 1, (x + 1) * width / toWidth);
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += (at(sx, sy) >> (8 * c)) & 0xFF;
            const uint64_t count = static_cast<uint64_t>(y1 - y0) * (x1 - x0);
            uint32_t pixel = 0;
            // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives 3, not 2.
            for (int c = 0; c < 4; ++c)
                pixel |= static_cast<uint32_t>((sum[c] + count / 2) / count) << (8 * c);
            out.pixels[static_cast<size_t>(y) * toWidth + x] = pixel;
        }
    }
    return out;
}

void Image::savePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) throw ImageError(file.string() + ": empty picture");
    // The surface borrows `pixels` without copying, so it must not outlive this image. SDL asks
    // for a mutable pointer, hence the cast; saving only reads.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height,
                                                          32, width * 4, kFormat));
    if (!surface) throw ImageError(file.string() + ": " + SDL_GetError());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw ImageError(file.string() + ": " + IMG_GetError());
}

void Image::saveJpeg(const std::filesystem::path& file, int quality) const {
    if (width <= 0 || height <= 0) throw ImageError(file.string() + ": empty picture");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height,
                                                          32, width * 4, kFormat));
    if (!surface) throw ImageError(file.string() + ": " + SDL_GetError());
    if (IMG_SaveJPG(surface.get(), file.c_str(), quality) != 0)
        throw ImageError(file.string() + ": " + IMG_GetError());
}

// Rounds to nearest: channel 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Alpha 255 leaves
// a pixel unchanged and alpha 0 clears it. Calling this twice darkens translucent pixels twice, so
// it must run once per picture.
void Image::premultiply() {
    for (uint32_t& pixel : pixels) {
        const uint32_t a = pixel >> 24;
        auto scale = [a](uint32_t channel) { return (channel * a + 127) / 255; };
        pixel = scale(pixel & 0xFF) | scale((pixel >> 8) & 0xFF) << 8 | scale((pixel >> 16) & 0xFF) << 16 |
                a << 24;
    }
}

}  // namespace qm
