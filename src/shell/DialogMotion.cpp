/*
 * Starts one scale tween and returns at once; whatever must wait for the motion belongs in the
 * callback.
 */
#include "shell/DialogMotion.h"

#include "engine/Object.h"
#include "engine/Tween.h"

void DialogMotion::open(qm::Handle<qm::Object> body, std::function<void()> done, float seconds,
                        bool unscaled) {
    // Growth starts from 0 whatever scale the body was left at; close sets no start scale.
    body->setLocalScale(glm::vec3(0.0f));
    auto tween = qm::Tween::scale(body, glm::vec3(1.0f), seconds).ease(qm::Ease::OutBack).unscaled(unscaled);
    if (done) tween.onComplete(std::move(done));
}

void DialogMotion::close(qm::Handle<qm::Object> body, std::function<void()> done, float seconds,
                         bool unscaled) {
    auto tween = qm::Tween::scale(body, glm::vec3(0.0f), seconds).ease(qm::Ease::InBack).unscaled(unscaled);
    if (done) tween.onComplete(std::move(done));
}
