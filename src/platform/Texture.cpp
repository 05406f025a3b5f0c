#include "platform/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/Display.h"

namespace qm {

Texture::Texture(Image pixels) : image_(std::move(pixels)), width_(image_.width), height_(image_.height) {
    opaque_ = !image_.pixels.empty() && std::all_of(image_.pixels.begin(), image_.pixels.end(),
                                                    [](uint32_t p) { return p >> 24 == 0xFF; });
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file, bool premultiplied) {
    Image image = Image::load(file);
    if (!premultiplied) image.premultiply();
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->source_ = file;
    texture->sourcePremultiplied_ = premultiplied;
    return texture;
}

bool Texture::reread() {
    if (source_.empty()) return false;
    try {
        Image image = Image::load(source_);
        if (!sourcePremultiplied_) image.premultiply();
        if (image.width != width_ || image.height != height_) return false;
        image_ = std::move(image);
        return true;
    } catch (const ImageError&) {
        return false;
    }
}

Texture::~Texture() {
    // A display that has closed took its textures with it.
    if (native_ && epoch_ == Display::liveEpoch()) SDL_DestroyTexture(native_);
}

}  // namespace qm
