#pragma once
// A picture the display can draw from: premultiplied RGBA pixels that go to the graphics driver the first
// time they are drawn, filtered linearly. Atlas pages and backdrops are textures; sprites cut rectangles from
// them.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/Image.h"

struct SDL_Texture;

namespace qm {

class Texture {
  public:
    // Takes premultiplied pixels.
    explicit Texture(Image pixels);
    // Reads a PNG; `premultiplied` says whether its pixels already are (baked pictures are). Throws
    // ImageError.
    static std::shared_ptr<Texture> load(const std::filesystem::path& file, bool premultiplied = true);
    // A program that never draws (a headless player) may ask for the sizes of pictures only: `load` then
    // reads the file's header and keeps no pixels, which spares decoding every page at each change of scene.
    static void sizesOnly(bool only);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // New pixels of the same size in place of the old (a page of letters that grows letter by letter): the
    // driver is sent them again at the next draw, and every draw of this frame shows them.
    void replacePixels(Image pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    // Every pixel is fully covered, so the display may draw it without blending.
    bool opaque() const { return opaque_; }

    // The pixels are dropped once the driver has them, unless they are kept (for reading them back). A
    // picture read from a file is read again should a later display ask for it.
    void keepPixels() { keepPixels_ = true; }
    const Image& pixels() const { return image_; }

  private:
    friend class Display;

    // The pixels again, from the file they came from; false for a picture made in memory.
    bool reread();

    Image image_;
    std::filesystem::path source_;  // empty for a picture made in memory
    bool sourcePremultiplied_ = true;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    bool keepPixels_ = false;
    SDL_Texture* native_ = nullptr;
    int uploadedRows_ = 0;  // of `native_`
    uint64_t epoch_ = 0;    // the display that holds `native_`
};

}  // namespace qm
