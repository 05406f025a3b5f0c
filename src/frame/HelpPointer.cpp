#include "frame/HelpPointer.h"

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"

void HelpPointer::start() {
    const bool ui = object().layer() == qm::Camera::kUiLayer;
    // Outside the factory there is no popup layer in the world: the default one is the top there.
    const bool world = !ui && qm::SortingLayers::rank(kWorldLayer) >= 0;
    // The UI draws in the default layer by panel depth, a thousand orders a depth.
    const int order = ui ? kUiDepth * 1000 : kWorldOrder;
    int step = 0;
    for (auto& sprite : object().getAllInChildren<qm::SpriteRenderer>(true)) {
        if (!sprite) continue;
        sprite->setSortingLayer(world ? kWorldLayer : qm::SortingLayers::kDefault);
        sprite->setOrder(order + step++);
    }
}
