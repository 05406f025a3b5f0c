#include "frame/HelpGirlController.h"

#include "engine/Animator.h"
#include "engine/Object.h"

void HelpGirlController::Talk() {
    if (animator) animator->play(kTalk);
}

void HelpGirlController::start() {
    // Her pictures draw within the speech panel's own depth, so she always stands over what the panel covers.
    animator = object().get<qm::Animator>();
}
