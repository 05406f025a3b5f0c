/*
 * Switches a page's children only when it crosses the band's edge, not on every frame.
 */
#include "missions/BackgroundMission.h"

#include "engine/Object.h"

void BackgroundMission::update() {
    const float x = object().position().x;
    isVisible = x > -kBand && x < kBand;
    if (isVisible == objVisible) return;
    for (const auto& child : object().children()) {
        child->setActive(isVisible);
        objVisible = isVisible;
    }
}
