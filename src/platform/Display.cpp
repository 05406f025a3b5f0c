/*
 * Opens one SDL window and its OpenGL renderer at a time and sends it batches of textured or flat
 * triangles. A frame runs from clear through drawTriangles calls to present, and reading it back
 * has to happen before present. Textures reach the driver lazily: drawTriangles sends whatever
 * rows upload has not sent yet. Driver textures die with their renderer, so a texture is stamped
 * with the epoch of the display that made it, and a stamp unlike the current epoch means it must
 * be made again.
 */
#include "platform/Display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Texture.h"

namespace qm {
namespace {

// Drivers that SDL falls back to when there is no screen: nothing drawn there is ever seen.
constexpr const char* kUnseenDrivers[] = {"offscreen", "dummy"};
constexpr const char* kRendererName = "opengl";
constexpr uint32_t kOpaqueAlpha = 0xFF000000u;

// Shared by the whole process. The counter does not go back on close: the first display gets epoch
// 1, closing sets epoch to 0, and the next display gets 2, so a texture stamped 1 cannot pass for
// one of the second display.
Display* live = nullptr;
uint64_t epochCounter = 0;
uint64_t epoch = 0;

// The result is source + destination * (1 - source alpha). The source is not multiplied by its
// alpha again: half-covered white, stored as 128 in every channel, gives 128 over black, where
// ordinary alpha blending would darken it to about 64.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool unseen(const char* driver) {
    return std::any_of(std::begin(kUnseenDrivers), std::end(kUnseenDrivers),
                       [driver](const char* name) { return driver && std::strcmp(driver, name) == 0; });
}

// One vertex with alpha below 0xFF is enough to need blending, because alpha is interpolated
// across its triangle.
bool opaqueColors(const Vertex* vertices, int count) {
    for (int i = 0; i < count; ++i)
        if ((vertices[i].color & kOpaqueAlpha) != kOpaqueAlpha) return false;
    return true;
}

}  // namespace

Display::Display(const DisplayOptions& options) : width_(options.width), height_(options.height) {
    if (live) throw DisplayError("a display is already open");
    offscreen_ = options.offscreen;
    // SDL picks its video driver during initialisation, so the hint has to be set before it.
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(std::string("cannot start the video system: ") + SDL_GetError());
    try {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!offscreen_ && unseen(driver))
            throw DisplayError(std::string("no display to open a window on (SDL chose the '") + driver +
                               "' video driver); start the game from a desktop session or set DISPLAY");
        openWindow(options);
        openRenderer(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so whatever was
        // opened is released here. live does not point to this object yet, so close leaves the
        // globals alone.
        close();
        throw;
    }
    live = this;
    epoch = ++epochCounter;
}

Display::~Display() {
    close();
}

void Display::close() {
    if (live == this) {
        live = nullptr;
        epoch = 0;
    }
    // Either may be null after a failed opening. The renderer goes before the window it draws to
    // and takes its textures with it; Texture objects may still hold the old pointers, which the
    // changed epoch keeps from being used.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A later display may want a real window.
    if (offscreen_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Display* Display::current() {
    return live;
}

uint64_t Display::liveEpoch() {
    return epoch;
}

uint32_t Display::windowId() const {
    return SDL_GetWindowID(window_);
}

void Display::openWindow(const DisplayOptions& options) {
    const Uint32 flags = offscreen_ ? 0 : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) throw DisplayError(std::string("cannot open the window: ") + SDL_GetError());
}

void Display::openRenderer(const DisplayOptions& options) {
    // SDL turns batching off when a driver is named; it is what keeps many small calls cheap.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, kRendererName);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    // The driver hint is a preference, so SDL may still return another renderer; the name is
    // checked below for that reason.
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_)
        throw DisplayError(std::string("cannot start OpenGL drawing: ") + SDL_GetError() +
                           "; install libgl1 libgl1-mesa-dri libegl1 libegl-mesa0");
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    // The software renderer neither filters turned quads nor blends premultiplied alpha: the game would look
    // wrong, so it is refused rather than used.
    if (std::strcmp(info.name, kRendererName) != 0)
        throw DisplayError(
            std::string("only the '") + info.name +
            "' renderer is available, and the game needs OpenGL; install libgl1 libgl1-mesa-dri "
            "libegl1 libegl-mesa0");
    if (SDL_SetRenderDrawBlendMode(renderer_, premultipliedBlend()) != 0)
        throw DisplayError(std::string("the OpenGL renderer cannot blend premultiplied alpha: ") +
                           SDL_GetError());
    glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

void Display::clear(const glm::vec3& color) {
    auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    setClip({0.0f, 0.0f, -1.0f, -1.0f});
    SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), 0xFF);
    SDL_RenderClear(renderer_);
}

void* Display::nativeTexture(Texture& texture) {
    return upload(texture, texture.height_) ? texture.native_ : nullptr;
}

bool Display::holds(const Texture& texture) const {
    return texture.native_ && texture.epoch_ == epoch && texture.uploadedRows_ >= texture.height_;
}

// False means either that rows are still to come or that the picture cannot be had, because its
// pixels are gone or SDL could not make the texture.
bool Display::upload(Texture& texture, int rows) {
    if (holds(texture)) return true;
    const bool made = texture.native_ && texture.epoch_ == epoch;
    const Image& image = texture.image_;
    if (!made) {
        texture.native_ = nullptr;
        texture.uploadedRows_ = 0;
        // Dropped for an earlier display: a picture from a file is read again, one made in memory is gone.
        if (image.pixels.empty() && !texture.reread()) return false;
        SDL_Texture* native = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                image.width, image.height);
        if (!native) return false;
        SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(native, premultipliedBlend());
        texture.native_ = native;
        texture.epoch_ = epoch;
    }
    const int from = texture.uploadedRows_;
    // At least one row goes per call, so repeated calls finish even when rows is 0. A picture 100
    // rows high, sent 64 at a time, takes rows 0 to 63, then clamp(64, 1, 36) sends the last 36.
    const int count = std::clamp(rows, 1, image.height - from);
    const SDL_Rect band{0, from, image.width, count};
    SDL_UpdateTexture(texture.native_, &band, image.pixels.data() + static_cast<size_t>(from) * image.width,
                      image.width * 4);
    texture.uploadedRows_ = from + count;
    if (texture.uploadedRows_ < image.height) return false;
    // An offscreen display is one of many a process may make in turn (each screenshot run its own), so a
    // picture made in memory keeps its pixels for the next one; a picture from a file can be read again, and
    // a window is the only display of its process.
    if (!texture.keepPixels_ && (!offscreen_ || !texture.source_.empty())) texture.image_ = Image{};
    return true;
}

// clip_ mirrors the renderer's setting, so an unchanged clip costs no SDL call. A negative width
// or height means no clip whatever the other numbers are, while a width of 0 is still a clip.
void Display::setClip(const glm::vec4& clip) {
    const bool none = clip.z < 0.0f || clip.w < 0.0f;
    const bool wasNone = clip_.z < 0.0f || clip_.w < 0.0f;
    if (none && wasNone) return;
    if (!none && clip == clip_) return;
    clip_ = clip;
    if (none) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded to the nearest pixel on either side of zero: a clip may start left of or above the screen.
    const SDL_Rect rect{static_cast<int>(std::lround(clip.x)), static_cast<int>(std::lround(clip.y)),
                        static_cast<int>(std::lround(clip.z)), static_cast<int>(std::lround(clip.w))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Display::drawTriangles(Texture* texture, const Vertex* vertices, int count, const glm::vec4& clip) {
    if (count < 3) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        native = static_cast<SDL_Texture*>(nativeTexture(*texture));
        if (!native) return;
        const bool copy = texture->opaque() && opaqueColors(vertices, count);
        // The mode is kept on the texture, so it is set for every draw: the previous one may have
        // chosen the other. At full alpha the blend would give source + destination * 0, so the
        // copy looks the same.
        SDL_SetTextureBlendMode(native, copy ? SDL_BLENDMODE_NONE : premultipliedBlend());
    }
    setClip(clip);
    constexpr int stride = sizeof(Vertex);
    // Position, colour and uv are read in place, stepping one whole Vertex at a time. With no
    // index list, vertices 0 to 2 form the first triangle and 3 to 5 the next.
    SDL_RenderGeometryRaw(renderer_, native, &vertices->position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices->color), stride, &vertices->uv.x,
                          stride, count, nullptr, 0, 0);
    ++drawCalls_;
}

void Display::finish() {
    // SDL may still hold batched commands that OpenGL has not seen, so they are flushed before
    // glFinish waits.
    SDL_RenderFlush(renderer_);
    if (glFinish_) glFinish_();
}

Image Display::readPixels() {
    Image image;
    SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * 4) != 0)
        throw ImageError(std::string("cannot read the frame back: ") + SDL_GetError());
    return image;
}

void Display::saveScreenshot(const std::filesystem::path& file) {
    readPixels().savePng(file);
}

void Display::present() {
    SDL_RenderPresent(renderer_);
    lastDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
}

}  // namespace qm
