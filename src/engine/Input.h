#pragma once
// The frame's pointer and keys. The platform loop and the drive tool feed it the same way (pointerDown, key,
// ...); what was fed between two frames is applied at the start of the next one, so that every component sees
// one consistent state for the whole frame. One pointer: a press goes to the topmost live collider under it,
// UI camera first, and its release goes back to that same object.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"

namespace qm {

class Object;
struct PlatformEvent;

class Input {
  public:
    // Feeding, in screen px from the top left.
    static void pointerDown(glm::vec2 screen);
    static void pointerMove(glm::vec2 screen);
    static void pointerUp(glm::vec2 screen);
    // A key by name: "back", a letter "A".."Z" (either case), a digit, "left", "right", "up", "down".
    static void key(std::string_view name);
    // The application came back from the background.
    static void resume();
    // One event of the platform; false for those that are not input (closing, resizing).
    static bool feed(const PlatformEvent& event);

    // The frame's state.
    static glm::vec2 pointer() { return position_; }
    static bool pointerHeld() { return held_; }
    static bool pointerPressed() { return pressed_; }    // went down this frame
    static bool pointerReleased() { return released_; }  // came up this frame
    // Down at some moment of this frame: held, or a click that went down and up within it.
    static bool pointerTouching() { return held_ || pressed_; }
    static bool keyPressed(std::string_view name);
    static bool backPressed() { return keyPressed(kBack); }
    static bool resumed() { return resumed_; }

    // The object that took the press being held (empty when none did or it is gone): a scroll view asks it to
    // tell a drag that began on one of its own buttons.
    static Handle<Object> pressedObject();
    // The object whose collider would take a press at this screen point, or none.
    static Handle<Object> pressTarget(glm::vec2 screen);

    static constexpr const char* kBack = "back";

    // The frame's turn, first in the frame: applies what was fed since the last one. Registered by the
    // engine.
    static void applyQueued();
    // Forgets the state and the queue (a fresh process).
    static void reset();

  private:
    static inline glm::vec2 position_{0.0f};
    static inline bool held_ = false;
    static inline bool pressed_ = false;
    static inline bool released_ = false;
    static inline bool resumed_ = false;
};

}  // namespace qm
