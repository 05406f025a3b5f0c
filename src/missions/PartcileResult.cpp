/*
 * Plays one rocket as a chain of tweens: the start hides the three bursts and sends the whole
 * object up, and the end of that rise opens the bursts and removes the rocket piece. All tweens
 * are unscaled, so they keep running when game time is slowed or stopped.
 */
#include "missions/PartcileResult.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "ui/UiSprite.h"

namespace {

// Each burst opens from a spark to its full size, a little later than the one before, and fades out so that
// the result's texts are clear again.
constexpr float kSparkScale = 0.15f;
constexpr float kBurstStagger = 0.12f;

}  // namespace

void PartcileResult::start() {
    PhaoBay = object().child("PhaoBay");
    Phao01 = object().child("Phao01");
    Phao02 = object().child("Phao02");
    Phao03 = object().child("Phao03");
    for (auto piece : {Phao01, Phao02, Phao03}) piece->setActive(false);
    const float rise = qm::Random::range(kLowestRise, kHighestRise);
    const float wait = qm::Random::range(kShortestWait, kLongestWait);
    // Up to 2.5 seconds (1.5 waiting, 1 rising) pass before the callback, and the component may be
    // destroyed by then, so a handle is captured and tested instead of `this`.
    auto self = handleAs<PartcileResult>();
    qm::Tween::moveLocalY(objectHandle(), object().localPosition().y + rise, kRiseSeconds)
        .delay(wait)
        .ease(qm::Ease::InOutSine)
        .unscaled()
        .onComplete([self] {
            if (self) self->burst();
        });
}

void PartcileResult::burst() {
    float delay = 0.0f;
    for (auto piece : {Phao01, Phao02, Phao03}) {
        piece->setActive(true);
        // Set at once although the tween is delayed, so a later burst shows as a spark until its
        // turn.
        piece->setLocalScale(glm::vec3(kSparkScale));
        qm::Tween::scale(piece, glm::vec3(1.0f), kBurstSeconds)
            .delay(delay)
            .ease(qm::Ease::OutExpo)
            .unscaled();
        // The fade starts 0.48 seconds into the opening, so the two overlap. The third burst opens
        // at 0.24, starts fading at 0.72 and is clear at 1.92 seconds.
        if (auto picture = piece->get<qm::UiSprite>())
            qm::Tween::alpha(picture, 0.0f, kBurstSeconds).delay(delay + kBurstSeconds * 0.4f).unscaled();
        delay += kBurstStagger;
    }
    if (PhaoBay) PhaoBay->destroy();
}
