#pragma once
// Plays the states of an AnimatorController on its object and the object's children. The rules:
// - `play(state)` leaves a state that is still playing alone, starts a finished one again, and switches to
//   any other state at its beginning.
// - Activation (the object becoming active, or the animator enabled) starts the default state afresh and
//   forgets the triggers.
// - A trigger stays set until a transition takes it (or `resetTrigger`), so a collapse asked for while a
// popup
//   is still opening closes it once it has opened. At most one transition is taken a frame.
// - A clip that plays once stops on its last pose, hands out its end events exactly once, then takes the
//   state's end transition if it has one. After that it writes nothing, so code may move what it animated.
// - Events go to the handlers bound with `on`; an event that has no handler is logged as an error.
// - Playback runs at the animator's speed times the state's; speed 0 holds the current pose. It runs on
// scaled
//   time, or on unscaled time for popups of a paused game.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"

namespace qm {

class Animator : public Component {
  public:
    // One frame's turn of every animator; the engine runs it before the late updates.
    static void runAll();

    explicit Animator(ControllerPtr controller = {}) : controller_(std::move(controller)) {}

    void setController(ControllerPtr controller);
    const ControllerPtr& controller() const { return controller_; }

    void play(std::string_view state);
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    void setSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }
    float speed() const { return speed_; }
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // Binds the handler of the events called `event` (one handler a name; binding again replaces it).
    void on(std::string event, std::function<void()> handler);

    // The state now, or an empty name when there is none.
    const std::string& state() const;
    bool isPlaying(std::string_view state) const;
    // Seconds into the current state's clip.
    float stateTime() const { return time_; }
    bool finished() const { return finished_; }

    // Moves the current state on by `seconds` of the animator's time before speed.
    void advance(float seconds);

    void awake() override;
    void onEnable() override;

  private:
    void enter(int state);
    void takeTrigger();
    bool takeEndTransition();
    void pose(float time);
    // Hands out the events of this pass up to `upTo`; false when a handler changed the state or ended the
    // object.
    bool fireEvents(float upTo);
    bool fireEnd();
    bool fire(const std::string& name);
    bool interrupted(uint64_t serial) const;
    void reportOnce(const std::string& what);

    ControllerPtr controller_;
    int current_ = -1;
    float time_ = 0.0f;
    size_t nextEvent_ = 0;  // the first event of this pass not yet handed out
    bool finished_ = false;
    uint64_t serial_ = 0;  // counts state entries, so that a step notices a switch made by a handler
    float speed_ = 1.0f;
    bool unscaled_ = false;
    std::vector<std::string> triggers_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
    std::vector<Handle<Object>> targets_;        // one for each track of the current clip
    std::vector<Handle<Object>> spriteTargets_;  // one for each sprite track
    std::vector<std::string> reported_;
};

}  // namespace qm
