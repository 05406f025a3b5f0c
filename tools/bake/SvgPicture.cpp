/*
 * Loads an SVG through pugixml and librsvg into a cropped RGBA image with its pivot, slice borders
 * and original size. load() reads the data attributes from the XML, rewrites the links to placed
 * pictures if there are some, draws the whole picture, then crops it to its opaque part.
 * placedPictures() runs the same link checks without drawing, so that callers can track those
 * files as inputs. Failed checks end in fail(), which throws a BakeError naming the file.
 */
#include "SvgPicture.h"

#include "BakeContext.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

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
    // Keeps the point as the decimal mark whatever the global locale is.
    in.imbue(std::locale::classic());
    std::vector<double> values;
    double value = 0;
    while (in >> value) values.push_back(value);
    // Reading stops at the first thing that is not a number. If text remains, as at the comma in
    // "1,2", the list is dropped and the caller's count check fails.
    if (!in.eof()) values.clear();
    return values;
}

pugi::xml_document readDocument(const std::filesystem::path& file) {
    pugi::xml_document document;
    const auto parsed = document.load_file(file.c_str());
    if (!parsed)
        fail(file,
             std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
    if (std::string(document.document_element().name()) != "svg") fail(file, "the root element is not <svg>");
    return document;
}

void readAttributes(const std::filesystem::path& file, const pugi::xml_node root, SvgPicture& picture) {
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
            // Tested before rounding, so that -0.4 is refused instead of becoming 0. Whether the
            // borders fit is checked in load(), once the size is known.
            if (values[i] < 0) fail(file, "data-slice borders cannot be negative");
            borders[i] = static_cast<int>(std::lround(values[i]));
        }
        picture.slice = borders;
    }
}

// The href attributes of the <image> elements that place another SVG picture.
std::vector<pugi::xml_attribute> places(const pugi::xml_document& document) {
    // The attributes are handles into the document: they are valid only while it lives, and
    // setting one changes it, which load() relies on.
    std::vector<pugi::xml_attribute> found;
    for (const auto& hit : document.select_nodes("//image")) {
        auto href = hit.node().attribute("href");
        if (!href) href = hit.node().attribute("xlink:href");
        const std::string value = href.value();
        if (value.size() > 4 && value.compare(value.size() - 4, 4, ".svg") == 0) found.push_back(href);
    }
    return found;
}

std::filesystem::path placedFile(const std::filesystem::path& file, const std::filesystem::path& art,
                                 const std::string& href) {
    const std::filesystem::path relative(href);
    if (href.find(':') != std::string::npos || relative.is_absolute()) {
        fail(file, "places \"" + href + "\": name a placed picture by its path from this one");
    }
    // From art/Common/Icon/Coin.svg, "../Frame/Gold.svg" normalises to art/Common/Frame/Gold.svg.
    // A target outside art starts with ".." when made relative to it. This compares spelling, so
    // `art` must itself be in normal form.
    auto target = (file.parent_path() / relative).lexically_normal();
    const auto fromArt = target.lexically_relative(art);
    if (fromArt.empty() || *fromArt.begin() == ".." || !std::filesystem::is_regular_file(target)) {
        fail(file, "places \"" + href + "\", which is not a picture under art/");
    }
    // One level is the limit because load() rewrites links in the outer document alone, and
    // placedPictures() would not list the deeper files, so changes to them would go unnoticed.
    if (!places(readDocument(target)).empty()) {
        fail(file, "places \"" + href + "\", which places pictures itself");
    }
    return target;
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
struct ObjectDeleter {
    void operator()(void* o) const { g_object_unref(o); }
};

// Cairo keeps premultiplied ARGB in native-endian 32-bit words; the atlas wants bytes R, G, B, A.
Image toRgba(cairo_surface_t* surface, int width, int height) {
    // Pending drawing must be finished before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows start `stride` bytes apart, which can be more than width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Shifting the word gives the same result on either byte order: 0x80402010 becomes the
            // bytes 40 20 10 80. The colours stay premultiplied by alpha.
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

// Takes ownership of both the handle and the error. The message is copied and the error freed
// before fail(), because that throws.
std::unique_ptr<RsvgHandle, HandleDeleter> checked(const std::filesystem::path& file, RsvgHandle* handle,
                                                   GError* error) {
    if (!handle) {
        const std::string cause = error ? error->message : "cannot be read";
        if (error) g_error_free(error);
        fail(file, cause);
    }
    return std::unique_ptr<RsvgHandle, HandleDeleter>(handle);
}

std::unique_ptr<RsvgHandle, HandleDeleter> open(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    return checked(file, handle, error);
}

// A picture that places others is read from its rewritten text, its places made relative to the art folder:
// the renderer only opens files at or below the folder its document comes from.
std::unique_ptr<RsvgHandle, HandleDeleter> open(const std::filesystem::path& file, const std::string& text,
                                                const std::filesystem::path& art) {
    std::unique_ptr<GFile, ObjectDeleter> base(g_file_new_for_path((art / file.filename()).c_str()));
    // The stream does not copy the text, which must therefore outlive the load below; that load is
    // synchronous and finishes before this function returns.
    std::unique_ptr<GInputStream, ObjectDeleter> stream(
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr));
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    return checked(file, handle, error);
}

Image render(const std::filesystem::path& file, std::unique_ptr<RsvgHandle, HandleDeleter> handle) {
    GError* error = nullptr;
    // Must be set before the size is asked for, since it turns units such as inches into pixels:
    // 1in gives 96.
    rsvg_handle_set_dpi(handle.get(), kDpi);
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        fail(file, "the <svg> element needs a width and a height in px");
    }
    // A part pixel gets a whole one, so 64.2 gives 65; the small subtraction keeps rounding noise
    // such as 64.0000001 at 64.
    const int w = static_cast<int>(std::ceil(width - 1e-6));
    const int h = static_cast<int>(std::ceil(height - 1e-6));
    if (w <= 0 || h <= 0) fail(file, "zero size");
    if (w > kLargestSide || h > kLargestSide)
        fail(file, "larger than " + std::to_string(kLargestSide) + " px");

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    std::unique_ptr<cairo_t, ContextDeleter> cairo(cairo_create(surface.get()));
    // The viewport keeps the exact size, so the drawing is not stretched to the rounded-up
    // surface.
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        const std::string cause = error ? error->message : "cannot be drawn";
        if (error) g_error_free(error);
        fail(file, cause);
    }
    return toRgba(surface.get(), w, h);
}
}  // namespace

std::vector<std::filesystem::path> SvgPicture::placedPictures(const std::filesystem::path& file,
                                                              const std::filesystem::path& art) {
    const auto document = readDocument(file);
    std::vector<std::filesystem::path> files;
    for (const auto& href : places(document)) files.push_back(placedFile(file, art, href.value()));
    return files;
}

SvgPicture SvgPicture::load(const std::filesystem::path& file, const std::filesystem::path& art) {
    SvgPicture picture;
    auto document = readDocument(file);
    readAttributes(file, document.document_element(), picture);
    const auto placed = places(document);
    std::unique_ptr<RsvgHandle, HandleDeleter> handle;
    if (placed.empty()) {
        handle = open(file);
    } else {
        for (auto href : placed) {
            // Links become paths from the art folder, to match the base that open() sets: in
            // art/Common/Icon/Coin.svg, "../Frame/Gold.svg" turns into "Common/Frame/Gold.svg".
            href.set_value(
                placedFile(file, art, href.value()).lexically_relative(art).generic_string().c_str());
        }
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        handle = open(file, text.str(), art);
    }
    Image full = render(file, std::move(handle));
    picture.fullWidth = full.width;
    picture.fullHeight = full.height;
    if (picture.slice) {
        const auto& s = *picture.slice;
        // Borders refer to the full picture, before cropping. Opposite ones may add up to its size
        // but not pass it: 12 + 8 fits a width of 20, 12 + 9 does not.
        if (s[0] + s[2] > full.width || s[1] + s[3] > full.height) {
            fail(file, "data-slice borders are wider than the picture");
        }
    }
    Rect bounds = full.opaqueBounds();
    if (bounds.w == 0) bounds = {0, 0, 1, 1};  // an empty picture still gets one clear pixel to draw
    // Records where the cropped image sat in the full one: a 64x64 picture whose opaque part is
    // 40x30 at (5, 7) gives a 40x30 image with offsets 5 and 7, while the full size stays 64x64.
    picture.offsetX = bounds.x;
    picture.offsetY = bounds.y;
    picture.image = full.crop(bounds);
    return picture;
}

}  // namespace bake
