#include "frame/FrameNeighbours.h"

void FrameNeighbours::reset() {
    powerUps = {};
    showResult = {};
    showTask = {};
    resetAllItem = {};
    showTryAgain = {};
    setBonusCustomer = {};
    farmNeedsWarning = {};
    closeFarmPanel = {};
    farmTutorialTap = {};
    setReturnScene = {};
    lotterySpinning = {};
    freeNextSpin = {};
    collapseFactoryPopups = {};
    townTutorialRuns = {};
    tutorialStep = {};
    setTutorialStep = {};
}
