#include "platform/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace qm {
namespace {

// RGBA bytes in memory order, which is r in the low byte of a little-endian word.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

Image Image::load(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) throw ImageError(file.string() + ": " + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), kFormat, 0));
    if (!rgba) throw ImageError(file.string() + ": " + SDL_GetError());
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * image.width], source + y * rgba->pitch,
                    static_cast<size_t>(image.width) * 4);
    return image;
}

void Image::savePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) throw ImageError(file.string() + ": empty picture");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height,
                                                          32, width * 4, kFormat));
    if (!surface) throw ImageError(file.string() + ": " + SDL_GetError());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw ImageError(file.string() + ": " + IMG_GetError());
}

void Image::premultiply() {
    for (uint32_t& pixel : pixels) {
        const uint32_t a = pixel >> 24;
        auto scale = [a](uint32_t channel) { return (channel * a + 127) / 255; };
        pixel = scale(pixel & 0xFF) | scale((pixel >> 8) & 0xFF) << 8 | scale((pixel >> 16) & 0xFF) << 16 |
                a << 24;
    }
}

}  // namespace qm
