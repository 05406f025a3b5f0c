#pragma once
// The states an Animator moves between: each state plays a clip at a speed; transitions go from a state (or
// from any state) to another when a trigger is set, or when the state's clip ends. Built in C++ once and
// shared by every animator that uses it.
//
//     auto ring = std::make_shared<AnimatorController>();
//     ring->state("Open", openClip).state("Collapse", collapseClip).onTrigger("Open", "Collape", "Collapse");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"

namespace qm {

class AnimatorController {
  public:
    struct State {
        std::string name;
        ClipPtr clip;
        float speed = 1.0f;
    };
    struct Transition {
        std::string from;     // empty: any state but `to` itself
        std::string trigger;  // empty: when the clip of `from` ends
        std::string to;
    };

    // A controller of one state that plays `clip`.
    static std::shared_ptr<AnimatorController> single(std::string name, ClipPtr clip);

    // The first state added is the default one unless `defaultState` names another.
    AnimatorController& state(std::string name, ClipPtr clip, float speed = 1.0f);
    AnimatorController& defaultState(std::string name);
    AnimatorController& onTrigger(std::string from, std::string trigger, std::string to);
    AnimatorController& anyOnTrigger(std::string trigger, std::string to);
    AnimatorController& afterEnd(std::string from, std::string to);

    // The index of a state, or -1.
    int find(std::string_view name) const;
    int defaultIndex() const;
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

  private:
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string default_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace qm
