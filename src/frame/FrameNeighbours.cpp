/*
 * Empties the four slots, so that telling them does nothing.
 */
#include "frame/FrameNeighbours.h"

void FrameNeighbours::reset() {
    showResult = {};
    showTask = {};
    setBonusCustomer = {};
    farmTutorialTap = {};
}
