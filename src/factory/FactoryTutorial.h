#pragma once
// What the factory's tutorial steps share: whether the factory tutorial of a mission runs, the step counter
// that the tutorial panels share with the scenes, and the pointers ("CircleHelp", "HandHelp", "HandTapHelp")
// put under what the player must touch, one of each name at most.

#include <glm/glm.hpp>

#include <string>

#include "engine/Handle.h"

namespace qm {
class Object;
}

class FactoryTutorial {
  public:
    static constexpr const char* kCircle = "CircleHelp";
    static constexpr const char* kHand = "HandHelp";
    static constexpr const char* kTapHand = "HandTapHelp";

    // The factory tutorial runs in `mission`.
    static bool runs(int mission);
    // The step shared with the tutorial panels.
    static int step();
    static void setStep(int step);
    static bool at(int mission, int wanted) { return runs(mission) && step() == wanted; }
    // Puts the pointer `name` under `owner` (from the template "Help/" + name) unless one is there.
    static void show(qm::Handle<qm::Object> owner, const std::string& name, glm::vec3 scale,
                     glm::vec3 at = glm::vec3(0.0f));
    static void hide(qm::Handle<qm::Object> owner, const std::string& name);
    // Ends the factory tutorial: the guide is done and every HUD button usable again.
    static void end();
};
