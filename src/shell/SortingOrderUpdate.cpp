#include "shell/SortingOrderUpdate.h"

#include "engine/Object.h"
#include "engine/Renderer.h"

void SortingOrderUpdate::start() {
    cachedRenderer = object().get<qm::Renderer>();
    // Nothing to hold: the component leaves the frame loop for good (an object keeps its components).
    if (!cachedRenderer) setEnabled(false);
}

void SortingOrderUpdate::update() {
    if (cachedRenderer) cachedRenderer->setOrder(kOrder);
}
