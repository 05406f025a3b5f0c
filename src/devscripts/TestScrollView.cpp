/*
 * Collects the grid's children once at start, then switches each by its height on every frame.
 */
#include "devscripts/TestScrollView.h"

void TestScrollView::start() {
    dialogMain = object().child("Main");
    bgBlack = object().child("BgBlack");
    if (auto grid = object().child("Main/Scroll View/Grid")) arr = grid->children();
}

void TestScrollView::update() {
    for (const auto& child : arr) {
        if (!child) continue;
        // Inactive children are measured too, so one that scrolls back into the band is shown
        // again.
        const float y = child->position().y;
        child->setActive(y >= -kBand && y <= kBand);
    }
}
