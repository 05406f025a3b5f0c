#pragma once
// The machine's input as plain events: the pointer (mouse or the first finger) in screen pixels, keys by
// name, and what happens to the window. The platform loop polls these once a frame and hands them to the
// engine.

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace qm {

struct PlatformEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Key,        // `key` holds the name: "back", "A".."Z", "0".."9", "left", "right", "up", "down", ...
        Close,      // the window's close button or the system asking the program to end
        Minimised,  // the window went to the background
        Resumed,    // the window came back from being minimised: the application's resume
        Resized,    // `size` holds the new size of the window in px
    };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};  // pointer events: screen px, origin top left
    std::string key;
    glm::ivec2 size{0};
};

class Events {
  public:
    // Everything that happened since the last call. Finger positions come as fractions of the screen, so they
    // are scaled by `screenSize` (the size in px that pointer positions are measured in).
    static std::vector<PlatformEvent> poll(glm::vec2 screenSize);
    // Sleeps until an event is waiting or `seconds` have passed, taking nothing from the queue: how a
    // minimised game waits without spending the machine's time.
    static void waitFor(double seconds);

    // The name a key is known by, as SDL's key code; empty for keys the game does not use.
    static std::string keyName(int keyCode);
};

}  // namespace qm
