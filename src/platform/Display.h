#pragma once
// The game's screen: an SDL window drawn by the OpenGL renderer, or the same with no display at all for
// headless runs. It draws triangles in batches (one driver call each), blends premultiplied alpha, counts its
// draw calls, and can read a frame back before it is shown.

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Image.h"
#include "platform/Vertex.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qm {

class Texture;

// The screen cannot be opened as asked; the message says why and what to do.
class DisplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title = "Quillmoor";
    int width = 1280;
    int height = 720;
    // Draw without any display (SDL's offscreen video driver, OpenGL through EGL); frames are only read back.
    bool offscreen = false;
    bool vsync = false;
};

class Display {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    // Opens the window and its renderer; throws DisplayError when a window was wanted but there is no screen,
    // or when only SDL's software renderer is to be had.
    explicit Display(const DisplayOptions& options = {});
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    // The open display, or none. One runs at a time.
    static Display* current();
    // Changes whenever a display opens or closes; 0 while none is open.
    static uint64_t liveEpoch();

    int width() const { return width_; }
    int height() const { return height_; }
    bool offscreen() const { return offscreen_; }
    uint32_t windowId() const;

    // Starts a frame filled with an opaque colour (straight RGB, 0..1).
    void clear(const glm::vec3& color);
    // One driver call: `count` vertices, three a triangle, of `texture` (a flat colour when null), clipped to
    // `clip` = (x, y, w, h) in px, or not clipped when w or h is negative. An opaque texture drawn with
    // opaque vertex colours is copied without blending, which costs less.
    void drawTriangles(Texture* texture, const Vertex* vertices, int count, const glm::vec4& clip);
    // Hands the driver up to `rows` more rows of a picture's pixels, so that a big picture can reach it over
    // several frames before it is first drawn; true once the whole picture is there. Drawing a picture sends
    // whatever is still missing.
    bool upload(Texture& texture, int rows);
    // True when the driver has the whole picture.
    bool holds(const Texture& texture) const;
    // Waits until the driver has drawn everything asked so far (for honest timing).
    void finish();
    // The frame drawn so far, as it will be shown.
    Image readPixels();
    // Saves the frame drawn so far as a PNG; throws ImageError.
    void saveScreenshot(const std::filesystem::path& file);
    // Shows the frame and starts counting draw calls afresh.
    void present();

    // Draw calls of the last frame shown, and of the one under way.
    int drawCalls() const { return lastDrawCalls_; }
    int pendingDrawCalls() const { return drawCalls_; }

  private:
    void openWindow(const DisplayOptions& options);
    void openRenderer(const DisplayOptions& options);
    void* nativeTexture(Texture& texture);
    void setClip(const glm::vec4& clip);
    void close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool offscreen_ = false;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    glm::vec4 clip_{0.0f, 0.0f, -1.0f, -1.0f};
    void (*glFinish_)() = nullptr;
};

}  // namespace qm
