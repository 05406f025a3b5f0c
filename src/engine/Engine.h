#pragma once
// Puts the engine's parts together: installs each part's per-frame system in its phase, in a fixed order, and
// steps frames. The app layer owns the display and the main loop and calls these.

namespace qm {

class Engine {
  public:
    // Installs the systems. Each part of the engine that steps per frame adds its line in Engine.cpp.
    static void start();
    // One frame of `seconds` real time (clamped to the longest step): input, steps, systems, destruction,
    // scene changes, saving.
    static void frame(float seconds);
    // Destroys every object in order and drops all pending work, as closing the window does.
    static void shutdown();
    static bool started();
    // Asks the program to end after this frame, as closing the window does.
    static void requestQuit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

  private:
    static inline bool quitRequested_ = false;
};

}  // namespace qm
