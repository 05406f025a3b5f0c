#pragma once
// The game as a program: opens the display, the sound and the user folder, registers every scene and
// template, and runs frames until the window closes. The drive tool runs the same game headless, frame by
// frame.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace qm {
class Display;
}

namespace qm::app {

struct Options {
    bool headless = false;                 // no window: draw offscreen, only when asked for a picture
    std::filesystem::path saveFolder;      // empty: the user's data folder
    std::filesystem::path overlayFolder;   // data files that take the place of the shipped ones
    std::optional<uint64_t> seed;          // random numbers; from the clock when empty
    std::optional<std::string> startTime;  // local wall-clock time "2026-03-04T10:00:00", then running on
};

// Runs the game in a window until it is closed. Returns the process's exit code.
int run();

// The same game, step by step, for tools and tests. `start` says what is missing on standard error and
// returns false when the game cannot run (no display, no resources, the user folder in use by another copy).
bool start(const Options& options);
// One fixed step: input that was fed, every component, scene changes, saving.
void step();
// Draws the current frame on the display (not shown yet: a caller may read it back first).
void draw();
// Shows the frame drawn last.
void present();
// True once the window was closed or the game asked to end.
bool closing();
// Ends the game as closing the window does: every object destroyed in order, then the services closed.
void shutdown();

Display* display();

}  // namespace qm::app
