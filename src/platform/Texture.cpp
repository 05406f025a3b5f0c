/*
 * Loads pictures as premultiplied textures, or only their sizes when the program never draws. The
 * source path and its premultiplied flag are remembered so that reread can restore the pixels
 * later.
 */
#include "platform/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/Display.h"

namespace qm {

Texture::Texture(Image pixels) : image_(std::move(pixels)), width_(image_.width), height_(image_.height) {
    // Sizes-only pictures have no pixels and must not count as opaque, hence the test for empty.
    opaque_ = !image_.pixels.empty() && std::all_of(image_.pixels.begin(), image_.pixels.end(),
                                                    [](uint32_t p) { return p >> 24 == 0xFF; });
}

void Texture::replacePixels(Image pixels) {
    image_ = std::move(pixels);
    opaque_ = !image_.pixels.empty() && std::all_of(image_.pixels.begin(), image_.pixels.end(),
                                                    [](uint32_t p) { return p >> 24 == 0xFF; });
    // No row counts as uploaded any more. width_ and height_ stay as they were, so the new picture
    // must match them.
    uploadedRows_ = 0;
}

namespace {

bool onlySizes = false;

// The width and height in a picture file's header, without its pixels; throws ImageError.
Image sizeOf(const std::filesystem::path& file) {
    constexpr std::size_t kHeaderBytes = 64 * 1024;  // a JPEG may put its frame header behind its tables
    std::ifstream in(file, std::ios::binary);
    std::string bytes(kHeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was read. A file that cannot be opened leaves no bytes and ends in the error
    // below.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const auto size = Image::headerSize(bytes);
    if (!size) throw ImageError(file.string() + ": cannot read the picture's size");
    Image image;
    image.width = size->first;
    image.height = size->second;
    return image;
}

}  // namespace

void Texture::sizesOnly(bool only) {
    onlySizes = only;
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file, bool premultiplied) {
    // Such a texture gets no source path, so reread refuses it.
    if (onlySizes) return std::make_shared<Texture>(sizeOf(file));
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
        // The file may have changed since it was loaded. Pixels of another size are refused, and
        // image_ stays untouched on every failure.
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
