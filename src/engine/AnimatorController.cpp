/*
 * Gathers states and transitions in the order they are added, each adding call returning the
 * controller so that calls chain. Names are stored without a check, so a transition may name a
 * state that is added later. Lookups give a state's position in the list, which stays the same
 * because nothing removes a state.
 */
#include "engine/AnimatorController.h"

namespace qm {

std::shared_ptr<AnimatorController> AnimatorController::single(std::string name, ClipPtr clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->state(std::move(name), std::move(clip));
    return controller;
}

AnimatorController& AnimatorController::state(std::string name, ClipPtr clip, float speed) {
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::defaultState(std::string name) {
    default_ = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::onTrigger(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

AnimatorController& AnimatorController::anyOnTrigger(std::string trigger, std::string to) {
    return onTrigger({}, std::move(trigger), std::move(to));
}

AnimatorController& AnimatorController::afterEnd(std::string from, std::string to) {
    transitions_.push_back({std::move(from), {}, std::move(to)});
    return *this;
}

// With duplicate names the first one added wins.
int AnimatorController::find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A default name that matches no state falls back to state 0, like an unset one; -1 comes back
// only when there are no states.
int AnimatorController::defaultIndex() const {
    if (states_.empty()) return -1;
    int named = default_.empty() ? 0 : find(default_);
    return named < 0 ? 0 : named;
}

}  // namespace qm
