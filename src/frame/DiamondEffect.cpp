#include "frame/DiamondEffect.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

void DiamondEffect::SetData(int count, bool add) {
    if (auto child = object().child("Count"))
        if (auto label = child->get<qm::Label>()) label->setText((add ? "+" : "-") + std::to_string(count));
    const float worldY = object().position().y;
    // The lift is written in the local space of the label's parent, from the world height read now.
    const float to = worldY + (add ? kRise : -kRise);
    auto self = objectHandle();
    qm::Tween::moveLocalY(self, to, kSeconds).ease(qm::Ease::OutCirc).onComplete([self, add] {
        if (!self) return;
        if (add) qm::log::info("{}", self->name());
        self->destroy();
    });
    VariableSystem::AddDiamond(add ? count : -count);
}
