#include "factory/ProductQueueController.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/SpriteRenderer.h"
#include "factory/FactoryPictures.h"
#include "factory/MachineController.h"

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
        if (countArrayProductQueue >= static_cast<int>(arrayProductQueue.size())) break;
        auto& place = arrayProductQueue[static_cast<size_t>(countArrayProductQueue++)];
        if (place)
            if (auto picture = place->get<qm::SpriteRenderer>())
                picture->setSprite(FactoryPictures::product(product->IDProduct));
    }
    for (count = countArrayProductQueue; count < static_cast<int>(arrayProductQueue.size()); ++count)
        if (auto& place = arrayProductQueue[static_cast<size_t>(count)])
            if (auto picture = place->get<qm::SpriteRenderer>())
                picture->setSprite(FactoryPictures::freePlace());
}

void ProductQueueController::Destroy() {
    object().destroy();
}

void ProductQueueController::update() {
    if (qm::Scenes::current() != MachineController::kFactory) object().destroy();
}
