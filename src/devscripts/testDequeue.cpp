/*
 * Finds the popup by name on each press; if the object or its component is missing, nothing
 * happens.
 */
#include "devscripts/testDequeue.h"

#include "engine/Object.h"
#include "factory/ProductQueueController.h"

void testDequeue::onPointerDown() {
    if (auto queue = qm::Object::find("ProductQueue"))
        if (auto popup = queue->get<ProductQueueController>()) popup->CreatProductInQueue();
}
