/*
 * Eases an object towards a target by a share of the remaining distance at each update, and hands
 * every step to shift, which moves the clip window back by the same distance. begin sets the
 * target and enables the component; arrival disables it.
 */
#include "ui/SpringPanel.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"
#include "ui/Panel.h"

namespace qm {

SpringPanel& SpringPanel::begin(Object& object, const glm::vec3& target, float strength) {
    Handle<SpringPanel> spring = object.get<SpringPanel>();
    if (!spring) spring = object.add<SpringPanel>();
    spring->target_ = target;
    spring->strength_ = strength;
    spring->onFinished.clear();
    spring->setEnabled(true);
    return *spring;
}

void SpringPanel::shift(Object& object, const glm::vec3& delta) {
    object.setLocalPosition(object.localPosition() + delta);
    if (Handle<Panel> panel = object.get<Panel>()) {
        const glm::vec3 scale = object.localScale();
        // The clip offset is in the object's own units, so the step is divided by the scale: 10
        // units at scale 2 move it by 5.
        const glm::vec2 local(scale.x != 0.0f ? delta.x / scale.x : 0.0f,
                              scale.y != 0.0f ? delta.y / scale.y : 0.0f);
        panel->setClipOffset(panel->clipOffset() - local);
    }
}

void SpringPanel::update() {
    Object& owner = object();
    const glm::vec3 at = owner.localPosition();
    // The exponential keeps the pace independent of the frame rate: at strength 13, a 0.1 s frame
    // covers about 73% of what is left.
    const float blend = 1.0f - std::exp(-strength_ * Time::unscaledDelta());
    glm::vec3 next = at + (target_ - at) * blend;
    const bool arrived = glm::length(target_ - next) < kArrived;
    if (arrived) next = target_;
    shift(owner, next - at);
    if (!arrived) return;
    // Comes before the actions, so that one which calls begin again leaves the spring enabled.
    setEnabled(false);
    onFinished.run(&owner, "onFinished");
}

}  // namespace qm
