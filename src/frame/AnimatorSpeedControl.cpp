/*
 * Applies speed once, so later changes to the field have no effect.
 */
#include "frame/AnimatorSpeedControl.h"

#include "engine/Animator.h"
#include "engine/Object.h"

void AnimatorSpeedControl::start() {
    if (auto animation = object().get<qm::Animator>()) animation->setSpeed(speed);
}
