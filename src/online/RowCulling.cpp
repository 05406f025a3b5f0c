/*
 * Compares the row's height with the band's edges; objVisible remembers the state last applied to
 * the children.
 */
#include "online/RowCulling.h"

#include "engine/Object.h"

void RowCulling::cull() {
    const float y = object().position().y;
    isVisible = y > -kBand && y < kBand;
    if (isVisible == objVisible) return;
    objVisible = isVisible;
    for (const auto& child : object().children()) child->setActive(isVisible);
}
