/*
 * Waits for the wheel to finish, finds the slot in the pointer's direction and hands its item to
 * the lottery controller.
 */
#include "town/NavigatorController.h"

#include "engine/Object.h"
#include "town/ItemWheelController.h"
#include "town/LotteryController.h"

#include <glm/glm.hpp>

qm::Handle<qm::Object> NavigatorController::slotUnder(const qm::Object& wheel, const qm::Object& pointer) {
    const glm::vec3 middle = wheel.position();
    const glm::vec2 toPointer = glm::normalize(glm::vec2(pointer.position() - middle));
    qm::Handle<qm::Object> best;
    // Cosines run from -1 to 1, so the first slot always beats this start. A slot 10 degrees off
    // scores 0.98 and wins over one 30 degrees off at 0.87.
    float closest = -2.0f;
    for (const auto& slot : wheel.getAllInChildren<ItemWheelController>()) {
        const glm::vec2 toSlot = glm::vec2(slot->object().position() - middle);
        if (glm::length(toSlot) <= 0.0f) continue;
        const float along = glm::dot(glm::normalize(toSlot), toPointer);
        if (along > closest) {
            closest = along;
            best = slot->objectHandle();
        }
    }
    return best;
}

void NavigatorController::update() {
    if (!LotteryController::isCompleteSpin) return;
    auto controller = object().getInParent<LotteryController>();
    if (!controller || !controller->wheelLuck) return;
    auto slot = slotUnder(*controller->wheelLuck, object());
    if (!slot) return;
    // Cleared before the award so that one spin pays once; the returns above leave it set, and the
    // next frame tries again.
    LotteryController::isCompleteSpin = false;
    controller->ViewAward(slot->get<ItemWheelController>()->iDItem);
}
