#pragma once
// The town's shared look: the opening and closing motion of its popups, a popup's frame (backdrop, panel,
// ribbon and close button), the countdown badge of a job, its depth bands, and the trees, lamps and street
// furniture of the map.

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/AnimatorController.h"
#include "engine/Handle.h"

namespace qm {
class Animator;
class Button;
class Label;
class Object;
class UiSprite;
}  // namespace qm

namespace qm::scenes::town {

inline constexpr int kTimerDepth = 90;
inline constexpr int kPopupDepth = 150;
inline constexpr int kResultDepth = 160;

// "Visible" grows the child "Body" in; `closing` ("Invisible" or "InVisible") shrinks it and ends with the
// event "Closed".
ControllerPtr popupMotion(const std::string& closing);

struct PopupFrame {
    Handle<Object> body;
    Handle<Label> title;
    Handle<Animator> motion;
};

// A popup root with a dark backdrop and a paper panel of `size` in its "Body"; `onClose` is bound to the
// corner button and `onClosed` to the end of the closing motion.
// Gives a popup made by popupFrame a new height, keeping its width and centre: the panel, the ribbon on its
// top edge and the close button in its corner follow.
void fitPopupHeight(Handle<Object> body, float height);

PopupFrame popupFrame(Object& root, glm::vec2 size, const std::string& closing, std::function<void()> onClose,
                      std::function<void()> onClosed, int depth = kPopupDepth);

struct TimerBadge {
    Handle<Object> badge;
    Handle<Label> timeLeft;
    Handle<UiSprite> fill;  // filled from the left as the time runs out
    Handle<Button> faster;  // pays a diamond to end the wait
};

// A countdown badge under `root`: a clock, the time left, a progress bar and the diamond button `fasterName`.
TimerBadge timerBadge(Object& root, const std::string& fasterName);

// The map's fixed furniture (trees, lamps, benches, hedges, stalls) under `map`, each picture behind the
// buildings or, where it stands in front of one, above it. Pictures only: nothing here takes a press.
void streetProps(Handle<Object> map);

}  // namespace qm::scenes::town
