/*
 * Draws a machine's production queue as a row of places, each showing either a product picture or
 * the free word. awake keeps the machine selected at that moment, so the popup stays with it when
 * the selection changes. CreatProductInQueue redraws the whole row from that machine's queue and
 * can be called again after the queue changes.
 */
#include "factory/ProductQueueController.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/SpriteRenderer.h"
#include "factory/FactoryPictures.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "ui/Label.h"

void ProductQueueController::awake() {
    machineSelected = MachineController::machineSelect;
}

void ProductQueueController::start() {
    animator = object().get<qm::Animator>();
    CreatProductInQueue();
}

void ProductQueueController::CreatProductInQueue() {
    countArrayProductQueue = 0;
    if (!machineSelected) return;
    for (const auto& product : machineSelected->IDProductQueue) {
        // Products beyond the last place are not drawn.
        if (countArrayProductQueue >= static_cast<int>(arrayProductQueue.size())) break;
        auto& place = arrayProductQueue[static_cast<size_t>(countArrayProductQueue)];
        if (place)
            if (auto picture = place->get<qm::SpriteRenderer>())
                picture->setSprite(FactoryPictures::product(product->IDProduct));
        showFreeWord(countArrayProductQueue++, false);
    }
    // The remaining places become free: with 2 products and 5 places, these are places 2, 3 and 4.
    for (count = countArrayProductQueue; count < static_cast<int>(arrayProductQueue.size()); ++count)
        showFreeWord(count, true);
}

void ProductQueueController::showFreeWord(int place, bool free) {
    // A place without an entry in arrayFreeLabel is skipped whole, its picture included.
    if (place < 0 || place >= static_cast<int>(arrayFreeLabel.size())) return;
    if (place < static_cast<int>(arrayProductQueue.size()))
        if (auto& picture = arrayProductQueue[static_cast<size_t>(place)]) picture->setActive(!free);
    auto& label = arrayFreeLabel[static_cast<size_t>(place)];
    if (!label) return;
    label->setActive(free);
    if (!free) return;
    if (auto word = label->get<qm::Label>())
        word->setText(FactoryScenesController::text(FactoryPictures::kFreePlaceText));
}

void ProductQueueController::Destroy() {
    object().destroy();
}

// The popup removes itself once the factory is no longer the current scene.
void ProductQueueController::update() {
    if (qm::Scenes::current() != MachineController::kFactory) object().destroy();
}
