/*
 * Steps the enabled animators once a frame: each takes a waiting trigger, moves its time on, poses
 * its targets, fires the events it passed and may follow an end transition. Every state change
 * goes through `enter`, which raises `serial_`. Event handlers may change the state or destroy the
 * object, so the code compares `serial_` with a saved value after each one and stops if it
 * differs. Targets are looked up in `enter` and match the clip's tracks by index.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace qm {
namespace {

std::vector<Handle<Animator>>& animators() {
    static std::vector<Handle<Animator>> list;
    return list;
}

// `state` returns a reference, so having no state needs a string that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::runAll() {
    auto& list = animators();
    bool compact = false;
    // Animators woken by an event of this turn join the list and move from the next frame on.
    size_t count = list.size();
    // Goes by index because a handler may cause `awake` to grow the list, which would invalidate
    // iterators. Dead entries are erased only after the loop, so the indices hold.
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = list[i].get();
        if (!animator) {
            compact = true;
            continue;
        }
        if (!animator->isActiveAndEnabled()) continue;
        float seconds = animator->unscaled_ ? Time::unscaledDelta() : Time::delta();
        Lifecycle::guard(&animator->object(), "animation", [&] { animator->advance(seconds); });
    }
    if (compact) list.erase(std::remove_if(list.begin(), list.end(), [](auto& a) { return !a; }), list.end());
}

void Animator::awake() {
    animators().push_back(handleAs<Animator>());
}

void Animator::onEnable() {
    // Enabling always starts afresh from the default state; neither the old time nor waiting
    // triggers survive.
    triggers_.clear();
    enter(controller_ ? controller_->defaultIndex() : -1);
}

void Animator::setController(ControllerPtr controller) {
    controller_ = std::move(controller);
    triggers_.clear();
    // Must follow the swap at once: `current_` is an index into the states of the controller, and
    // the old one may not fit the new controller.
    enter(controller_ ? controller_->defaultIndex() : -1);
}

void Animator::play(std::string_view state) {
    int index = controller_ ? controller_->find(state) : -1;
    if (index < 0) {
        reportOnce(std::string(state));
        return;
    }
    // Asking for the state already running does not restart it; one that has finished plays again.
    if (index == current_ && !finished_) return;
    enter(index);
}

void Animator::setTrigger(std::string_view trigger) {
    // A trigger set twice before it is taken counts once. It waits until a transition uses it, or
    // until it is reset or cleared by enabling or a new controller.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
        triggers_.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

void Animator::on(std::string event, std::function<void()> handler) {
    for (auto& [name, bound] : handlers_)
        if (name == event) {
            bound = std::move(handler);
            return;
        }
    handlers_.emplace_back(std::move(event), std::move(handler));
}

const std::string& Animator::state() const {
    return current_ < 0 ? kNoState : controller_->states()[current_].name;
}

bool Animator::isPlaying(std::string_view state) const {
    return current_ >= 0 && !finished_ && this->state() == state;
}

void Animator::enter(int state) {
    // Raised even when the same state is entered again, so that callers further up the stack
    // notice the restart.
    ++serial_;
    current_ = state;
    time_ = 0.0f;
    nextEvent_ = 0;
    finished_ = false;
    targets_.clear();
    spriteTargets_.clear();
    if (state < 0) return;
    const AnimationClip* clip = controller_->states()[state].clip.get();
    if (!clip) return;
    // Paths are looked up once a state, among inactive children too: a track may be the one that shows them.
    auto resolve = [this](const std::string& path) {
        return path.empty() ? objectHandle() : object().child(path);
    };
    for (const auto& track : clip->tracks()) targets_.push_back(resolve(track.path));
    for (const auto& track : clip->spriteTracks()) spriteTargets_.push_back(resolve(track.path));
}

void Animator::advance(float seconds) {
    if (current_ < 0) return;
    // Comes before the `finished_` check so that a clip resting on its last pose can still be left
    // by a trigger.
    takeTrigger();
    if (finished_) return;
    const AnimatorController::State& state = controller_->states()[current_];
    const AnimationClip* clip = state.clip.get();
    // A state without a clip has length 0, so unless time runs backward it ends on its first step
    // and can take its end transition at once.
    float length = clip ? clip->length() : 0.0f;
    uint64_t serial = serial_;
    time_ += seconds * speed_ * state.speed;
    if (clip && clip->loops() && length > 0.0f) {
        // A long frame can finish several passes: at length 0.5 and time 1.2, two passes end, each
        // with its remaining events and end events, and 0.2 is left for the next.
        while (time_ >= length) {
            pose(length);
            // After any of these, another state may be current or the object on its way out, so
            // `clip` and `length` must not be used further.
            if (!fireEvents(length) || !fireEnd() || takeEndTransition() || interrupted(serial)) return;
            time_ -= length;
            nextEvent_ = 0;
        }
        pose(time_);
        fireEvents(time_);
        return;
    }
    if (time_ < length) {
        pose(time_);
        fireEvents(time_);
        return;
    }
    time_ = length;
    // Set before the events fire, so that a handler calling `play` with this same state restarts
    // it instead of being ignored.
    finished_ = true;
    pose(length);
    if (fireEvents(length) && fireEnd()) takeEndTransition();
}

void Animator::takeTrigger() {
    if (triggers_.empty()) return;
    const std::string& now = state();
    for (const auto& transition : controller_->transitions()) {
        if (transition.trigger.empty()) continue;
        // An empty `from` matches every state except the target, so such a trigger does not
        // restart the state it leads to.
        bool from = transition.from.empty() ? now != transition.to : now == transition.from;
        auto trigger = std::find(triggers_.begin(), triggers_.end(), transition.trigger);
        if (!from || trigger == triggers_.end()) continue;
        int next = controller_->find(transition.to);
        if (next < 0) {
            reportOnce(transition.to);
            continue;
        }
        // The first usable transition in list order wins and uses up only its own trigger; others
        // wait for a later step.
        triggers_.erase(trigger);
        enter(next);
        return;
    }
}

bool Animator::takeEndTransition() {
    const std::string& now = state();
    for (const auto& transition : controller_->transitions()) {
        // An end transition has no trigger and must name the current state exactly.
        if (!transition.trigger.empty() || transition.from != now) continue;
        int next = controller_->find(transition.to);
        if (next < 0) {
            reportOnce(transition.to);
            continue;
        }
        enter(next);
        return true;
    }
    return false;
}

void Animator::pose(float time) {
    const AnimationClip* clip = controller_->states()[current_].clip.get();
    if (!clip) return;
    const auto& tracks = clip->tracks();
    // A target is null when its path was not found or its object is gone; its track is then
    // skipped.
    for (size_t i = 0; i < tracks.size(); ++i)
        if (Object* target = targets_[i].get())
            tracks[i].apply(*target, AnimationClip::sample(tracks[i].keys, time));
    const auto& sprites = clip->spriteTracks();
    for (size_t i = 0; i < sprites.size(); ++i)
        if (Object* target = spriteTargets_[i].get())
            sprites[i].apply(*target, AnimationClip::sample(sprites[i].keys, time));
}

bool Animator::fireEvents(float upTo) {
    const AnimationClip* clip = controller_->states()[current_].clip.get();
    if (!clip) return true;
    uint64_t serial = serial_;
    const auto& events = clip->events();
    while (nextEvent_ < events.size() && events[nextEvent_].time <= upTo) {
        // The index moves on before the handler runs. If the handler enters another state,
        // `nextEvent_` is reset to 0, and raising it afterwards would skip that state's first
        // event.
        const std::string& name = events[nextEvent_++].name;
        // Checked before `events` is read again, since a handler that changed the controller may
        // have released the clip.
        if (!fire(name) || interrupted(serial)) return false;
    }
    return true;
}

bool Animator::fireEnd() {
    const AnimationClip* clip = controller_->states()[current_].clip.get();
    if (!clip) return true;
    uint64_t serial = serial_;
    for (const auto& name : clip->endEvents())
        if (!fire(name) || interrupted(serial)) return false;
    return true;
}

bool Animator::fire(const std::string& name) {
    for (auto& [event, handler] : handlers_) {
        if (event != name) continue;
        if (handler) Lifecycle::guard(&object(), "animation event " + name, handler);
        // Returns right after the call, as the handler may have grown `handlers_` through `on`.
        // False means that the object is being destroyed; a missing handler is only logged, and
        // the clip plays on.
        return !object().destroying();
    }
    log::error("{}: animation event \"{}\" has no handler", object().path(), name);
    return true;
}

bool Animator::interrupted(uint64_t serial) const {
    return serial != serial_ || object().destroying();
}

void Animator::reportOnce(const std::string& what) {
    // Remembers each name, so a wrong one asked for on every frame is logged once per animator.
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    log::error("{}: animator has no state \"{}\"", object().path(), what);
}

}  // namespace qm
