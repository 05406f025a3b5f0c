/*
 * Sets one sorting layer, once at start, on the sprites in an object's whole tree.
 */
#include "shell/SpriterSorting.h"

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

void SpriterSorting::start() {
    constexpr bool kInactiveToo = true;
    for (const auto& sprite : object().getAllInChildren<qm::SpriteRenderer>(kInactiveToo))
        sprite->setSortingLayer(sortingLayerName);
}
