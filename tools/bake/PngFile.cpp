/*
 * Writes the picture with libpng to a temporary file beside the target, then renames that over the
 * target. writeRows() reports failure as false; writePng() turns that, a failed open or an empty
 * picture into one BakeError after removing the temporary.
 */
#include "PngFile.h"

#include "BakeContext.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace bake {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool writeRows(std::FILE* file, const Image& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a non-zero result, so this branch frees
    // both structs for later failures too. The jump skips destructors: create no C++ object that
    // needs one below.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.at(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

void writePng(const std::filesystem::path& file, const Image& image) {
    std::filesystem::create_directories(file.parent_path());
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    bool written = false;
    {
        // The scope closes the file before it is renamed or removed; unique_ptr skips the closer
        // when fopen gave null.
        std::unique_ptr<std::FILE, FileCloser> out(std::fopen(temporary.c_str(), "wb"));
        written = out && image.width > 0 && image.height > 0 && writeRows(out.get(), image);
    }
    if (!written) {
        std::filesystem::remove(temporary);
        throw BakeError{file.string() + ": cannot write the PNG"};
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace bake
