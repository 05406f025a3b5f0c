#pragma once
// Eases a scrolled panel's object to a local position, moving the clip offset the other way so that the
// clipped window stays put on the screen; used to spring a scroll view back inside its bounds and to centre
// it on a child. Runs on unscaled time, so lists move in a paused game's dialogs. Disabling it stops the
// movement.

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "ui/ActionList.h"

namespace qm {

class Object;

class SpringPanel : public Component {
  public:
    static constexpr float kDefaultStrength = 13.0f;
    // Closer than this (local units of the parent) counts as arrived.
    static constexpr float kArrived = 0.5f;

    // Runs once when the target is reached.
    ActionList onFinished;

    // Starts (or re-aims) the spring of `object` towards `target`; the finish actions are cleared.
    static SpringPanel& begin(Object& object, const glm::vec3& target, float strength = kDefaultStrength);
    // Moves a panel's object by `delta` (parent's local units) with its clip offset the other way.
    static void shift(Object& object, const glm::vec3& delta);

    const glm::vec3& target() const { return target_; }
    void update() override;

  private:
    glm::vec3 target_{0.0f};
    float strength_ = kDefaultStrength;
};

}  // namespace qm
