#include "SvgPicture.h"

#include "BakeContext.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <sstream>

namespace bake {

namespace {
constexpr double kDpi = 96.0;
constexpr int kLargestSide = 8192;  // beyond any screen picture; guards against a runaway size

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& cause) {
    throw BakeError{file.string() + ": " + cause};
}

// Blank-separated numbers; empty when the text holds anything else.
std::vector<double> numbers(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    std::vector<double> values;
    double value = 0;
    while (in >> value) values.push_back(value);
    if (!in.eof()) values.clear();
    return values;
}

void readAttributes(const std::filesystem::path& file, SvgPicture& picture) {
    pugi::xml_document document;
    const auto parsed = document.load_file(file.c_str());
    if (!parsed)
        fail(file,
             std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
    const auto root = document.document_element();
    if (std::string(root.name()) != "svg") fail(file, "the root element is not <svg>");
    if (const auto pivot = root.attribute("data-pivot")) {
        const auto values = numbers(pivot.value());
        if (values.size() != 2) fail(file, "data-pivot must be two numbers, \"px py\"");
        picture.pivotX = static_cast<float>(values[0]);
        picture.pivotY = static_cast<float>(values[1]);
    }
    if (const auto slice = root.attribute("data-slice")) {
        const auto values = numbers(slice.value());
        if (values.size() != 4) fail(file, "data-slice must be four numbers, \"left top right bottom\"");
        std::array<int, 4> borders{};
        for (int i = 0; i < 4; ++i) {
            if (values[i] < 0) fail(file, "data-slice borders cannot be negative");
            borders[i] = static_cast<int>(std::lround(values[i]));
        }
        picture.slice = borders;
    }
}

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Cairo keeps premultiplied ARGB in native-endian 32-bit words; the atlas wants bytes R, G, B, A.
Image toRgba(cairo_surface_t* surface, int width, int height) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(argb >> 16);
            p[1] = static_cast<std::uint8_t>(argb >> 8);
            p[2] = static_cast<std::uint8_t>(argb);
            p[3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    return image;
}

Image render(const std::filesystem::path& file) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) {
        const std::string cause = error ? error->message : "cannot be read";
        if (error) g_error_free(error);
        fail(file, cause);
    }
    rsvg_handle_set_dpi(handle.get(), kDpi);
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        fail(file, "the <svg> element needs a width and a height in px");
    }
    const int w = static_cast<int>(std::ceil(width - 1e-6));
    const int h = static_cast<int>(std::ceil(height - 1e-6));
    if (w <= 0 || h <= 0) fail(file, "zero size");
    if (w > kLargestSide || h > kLargestSide)
        fail(file, "larger than " + std::to_string(kLargestSide) + " px");

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    std::unique_ptr<cairo_t, ContextDeleter> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        const std::string cause = error ? error->message : "cannot be drawn";
        if (error) g_error_free(error);
        fail(file, cause);
    }
    return toRgba(surface.get(), w, h);
}
}  // namespace

SvgPicture SvgPicture::load(const std::filesystem::path& file) {
    SvgPicture picture;
    readAttributes(file, picture);
    Image full = render(file);
    picture.fullWidth = full.width;
    picture.fullHeight = full.height;
    if (picture.slice) {
        const auto& s = *picture.slice;
        if (s[0] + s[2] > full.width || s[1] + s[3] > full.height) {
            fail(file, "data-slice borders are wider than the picture");
        }
    }
    Rect bounds = full.opaqueBounds();
    if (bounds.w == 0) bounds = {0, 0, 1, 1};  // an empty picture still gets one clear pixel to draw
    picture.offsetX = bounds.x;
    picture.offsetY = bounds.y;
    picture.image = full.crop(bounds);
    return picture;
}

}  // namespace bake
