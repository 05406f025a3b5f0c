/*
 * Drains SDL's queue into PlatformEvents, in the order they came. poll sorts the raw events by
 * type and hands window, finger and mouse events to a translator, which appends one event or
 * nothing. Which finger owns the pointer and whether the window is minimised are kept between
 * calls in one shared PointerState, so a touch can begin in one poll and end in a later one.
 */
#include "platform/Events.h"

#include <SDL.h>

namespace qm {
namespace {

// One pointer: the first finger down owns it until it is lifted; other fingers are ignored.
struct PointerState {
    bool fingerDown = false;
    // Has a meaning only while fingerDown is true.
    SDL_FingerID finger = 0;
    bool minimised = false;
};

PointerState& pointer() {
    static PointerState instance;
    return instance;
}

PlatformEvent pointerEvent(PlatformEvent::Kind kind, glm::vec2 position) {
    PlatformEvent event;
    event.kind = kind;
    event.position = position;
    return event;
}

// Mouse events that SDL makes up from touches are dropped: the finger events themselves are used.
bool fromTouch(Uint32 which) {
    return which == SDL_TOUCH_MOUSEID;
}

void translateMouse(const SDL_Event& raw, std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    switch (raw.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (fromTouch(raw.button.which) || raw.button.button != SDL_BUTTON_LEFT) return;
            out.push_back(pointerEvent(raw.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                                       {float(raw.button.x), float(raw.button.y)}));
            return;
        case SDL_MOUSEMOTION:
            if (fromTouch(raw.motion.which)) return;
            // Moves are reported whether or not a button is held.
            out.push_back(pointerEvent(Kind::PointerMove, {float(raw.motion.x), float(raw.motion.y)}));
            return;
        default:
            return;
    }
}

void translateFinger(const SDL_Event& raw, glm::vec2 screenSize, std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    PointerState& state = pointer();
    const SDL_TouchFingerEvent& touch = raw.tfinger;
    // A touch at 0.5 across a screen 1280 px wide gives x = 640.
    glm::vec2 at{touch.x * screenSize.x, touch.y * screenSize.y};
    if (raw.type == SDL_FINGERDOWN) {
        if (state.fingerDown) return;
        state.fingerDown = true;
        state.finger = touch.fingerId;
        out.push_back(pointerEvent(Kind::PointerDown, at));
        return;
    }
    // A second finger that stays down after the first lifts does not take over: fingerDown is
    // false by then, so its moves and its lift are dropped until some finger goes down anew.
    if (!state.fingerDown || touch.fingerId != state.finger) return;
    if (raw.type == SDL_FINGERUP) {
        state.fingerDown = false;
        out.push_back(pointerEvent(Kind::PointerUp, at));
    } else {
        out.push_back(pointerEvent(Kind::PointerMove, at));
    }
}

void translateWindow(const SDL_WindowEvent& window, std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    PointerState& state = pointer();
    PlatformEvent event;
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            event.kind = Kind::Close;
            break;
        // If both events arrive for one disappearance, the second finds the flag set and is
        // dropped, so a single Minimised goes out.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:  // unmapped without a window manager to minimise it: as much out of
                                      // sight
            if (state.minimised) return;
            state.minimised = true;
            event.kind = Kind::Minimised;
            break;
        // A Shown event from the window's first opening finds minimised false and yields nothing.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            // Restored also follows un-maximising; only a return from the background is a resume.
            if (!state.minimised) return;
            state.minimised = false;
            event.kind = Kind::Resumed;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            event.kind = Kind::Resized;
            event.size = {window.data1, window.data2};
            break;
        default:
            return;
    }
    out.push_back(event);
}

}  // namespace

void Events::waitFor(double seconds) {
    // The milliseconds are cut to a whole number: 0.25 s waits 250 ms, and anything under 0.001 s
    // becomes 0, which does not wait.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
}

std::string Events::keyName(int keyCode) {
    // SDL's codes for letters and digits follow ASCII, so the offset from the first one gives the
    // character: SDLK_c is 2 past SDLK_a and becomes "C".
    if (keyCode >= SDLK_a && keyCode <= SDLK_z) return std::string(1, char('A' + (keyCode - SDLK_a)));
    if (keyCode >= SDLK_0 && keyCode <= SDLK_9) return std::string(1, char('0' + (keyCode - SDLK_0)));
    switch (keyCode) {
        case SDLK_ESCAPE:
        // Android's back button arrives as SDLK_AC_BACK and shares its name with Escape.
        case SDLK_AC_BACK:
            return "back";
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        case SDLK_SPACE:
            return "space";
        case SDLK_RETURN:
            return "return";
        default:
            return {};
    }
}

std::vector<PlatformEvent> Events::poll(glm::vec2 screenSize) {
    std::vector<PlatformEvent> out;
    SDL_Event raw;
    while (SDL_PollEvent(&raw)) {
        switch (raw.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                // Closing the last window can make SDL send both a window close and SDL_QUIT, so
                // the result may hold two Close events.
                out.push_back({PlatformEvent::Kind::Close});
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                out.push_back({PlatformEvent::Kind::Minimised});
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.push_back({PlatformEvent::Kind::Resumed});
                break;
            case SDL_WINDOWEVENT:
                translateWindow(raw.window, out);
                break;
            case SDL_KEYDOWN:
                // A held key keeps sending key-downs marked as repeats; the first press alone is
                // reported.
                if (raw.key.repeat) break;
                if (std::string name = keyName(raw.key.keysym.sym); !name.empty()) {
                    PlatformEvent event;
                    event.kind = PlatformEvent::Kind::Key;
                    event.key = std::move(name);
                    out.push_back(std::move(event));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                translateFinger(raw, screenSize, out);
                break;
            default:
                // Every other type lands here, and translateMouse drops those that are not mouse
                // button or motion events.
                translateMouse(raw, out);
                break;
        }
    }
    return out;
}

}  // namespace qm
