/*
 * Plays a payment label once: hidden at first, it waits out its delay, appears, rises and destroys
 * its own object.
 */
#include "town/CoinEfectController.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <string>

void CoinEfectController::start() {
    if (labelCost) {
        // The price is turned into text here, so the creator has to set costProduct before start()
        // runs.
        labelCost->setText("-" + std::to_string(costProduct));
        labelCost->object().setActive(false);
    }
    if (coin) coin->object().setActive(false);
    if (diamond) diamond->object().setActive(false);
    countTimeDelay = 0;
}

void CoinEfectController::update() {
    // Keeps later frames from starting a second tween.
    if (playing_) return;
    if (countTimeDelay < timeDelay) {
        countTimeDelay += qm::Time::delta();
        return;
    }
    playing_ = true;
    if (labelCost) labelCost->object().setActive(true);
    if (coin) coin->object().setActive(!isDiamond);
    if (diamond) diamond->object().setActive(isDiamond);
    auto self = handleAs<CoinEfectController>();
    const glm::vec3 to = object().localPosition() + glm::vec3(0.0f, kRise, 0.0f);
    qm::Tween::moveLocal(object().handle(), to, kSeconds)
        .ease(qm::Ease::OutQuad)
        .unscaled()
        .onComplete([self] {
            // The label may be destroyed before the tween ends, as the market does when it opens
            // again, so the handle is tested first.
            if (self) self->Invisible();
        });
}

void CoinEfectController::Invisible() {
    object().destroy();
}
