/*
 * Closes the open ring and the queue popup by firing their shared collapse triggers on release,
 * and destroys its own object once the factory is no longer the current scene.
 */
#include "factory/CicleButtonController.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "factory/ButtonViewController.h"
#include "factory/FactoryScenesController.h"
#include "factory/ProductQueueController.h"

void CicleButtonController::update() {
    if (qm::Scenes::current() != "Factory") object().destroy();
}

void CicleButtonController::onPointerUp() {
    if (FactoryScenesController::isHelp) return;
    if (ButtonViewController::animator) ButtonViewController::animator->setTrigger("Collape");
    if (ProductQueueController::animator) ProductQueueController::animator->setTrigger("Collape");
}
