/*
 * Shows an amount, optionally credits it, then runs a rise and a fade side by side on unscaled
 * time.
 */
#include "missions/RewardPop.h"

#include "engine/Object.h"
#include "engine/Tween.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/Panel.h"

void RewardPop::SetData(std::int32_t diamonds, bool credit) {
    if (auto label = object().child("Label"))
        if (auto text = label->get<qm::Label>()) text->setText("+" + std::to_string(diamonds));
    // Credited before the animation starts, so destroying the object early cannot lose the
    // diamonds. Without `credit` the amount is only displayed.
    if (credit) {
        VariableSystem::AddDiamond(diamonds);
        VariableSystem::isNeedUpdateValueDiamond = true;
    }
    AudioControl::DPlaySound("Kim cuong roi xuong");
    auto self = objectHandle();
    qm::Tween::moveLocalY(self, object().localPosition().y + kRise, kSeconds)
        .ease(qm::Ease::OutCubic)
        .unscaled();
    // The fade lasts as long as the rise, so the object is destroyed when both are over.
    if (auto fade = object().get<qm::Panel>())
        qm::Tween::alpha(fade, 0.0f, kSeconds).ease(qm::Ease::InCubic).unscaled().onComplete([self] {
            if (self) self->destroy();
        });
}
