/*
 * Turns a tween's linear run between 0 and 1 into eased writes. play starts the tween, whose
 * callback calls sample; that stores the raw progress and passes the eased one to apply. A later
 * play of style Once sets out from the stored progress.
 */
#include "ui/UiTweener.h"

#include <cmath>

#include "engine/Object.h"

namespace qm {

void UiTweener::start() {
    if (playOnStart) playForward();
}

void UiTweener::sample(float progress) {
    progress_ = progress;
    apply(qm::ease(ease, progress));
}

void UiTweener::stop() {
    running_.kill();
}

void UiTweener::play(bool forward) {
    forward_ = forward;
    const float end = forward ? 1.0f : 0.0f;
    // A play already at its end starts over from the other one.
    if (style == Style::Once && progress_ == end) progress_ = forward ? 0.0f : 1.0f;
    const float from = style == Style::Once ? progress_ : 1.0f - end;
    // Turning back at 0.25 with a duration of 2 s takes 0.5 s, so the speed stays the same.
    const float seconds = duration * std::fabs(end - from);
    // The callbacks hold a handle instead of `this`, and do nothing once it no longer resolves.
    Handle<UiTweener> self = handleAs<UiTweener>();
    running_ = Tween::value(objectHandle(), property(), from, end, seconds,
                            [self](float at) {
                                if (UiTweener* live = self.get()) live->sample(at);
                            })
                   .delay(delay)
                   .unscaled(unscaled)
                   .bind(handle());
    if (style == Style::Loop) running_.loops(Tween::kForever, TweenLoop::Restart);
    if (style == Style::PingPong) running_.pingPong();
    running_.onComplete([self] {
        if (UiTweener* live = self.get()) live->onFinished.run(&live->object(), "onFinished");
    });
}

void UiTweener::resetToBeginning() {
    stop();
    sample(forward_ ? 0.0f : 1.0f);
    if (isActiveAndEnabled()) play(forward_);
}

}  // namespace qm
