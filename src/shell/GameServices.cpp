/*
 * Each getter tests its own override at every call, so services can be replaced one by one, with
 * effect from the next call.
 */
#include "shell/GameServices.h"

#include "engine/Runtime.h"

qm::Preferences& GameServices::preferences() {
    return preferences_ != nullptr ? *preferences_ : qm::Runtime::preferences();
}

const qm::ResourcePaths& GameServices::resources() {
    return resources_ != nullptr ? *resources_ : qm::Runtime::resources();
}

qm::WallClock& GameServices::wallClock() {
    return clock_ != nullptr ? *clock_ : qm::Runtime::clock();
}

// Lets a caller ask first, without provoking the exception.
bool GameServices::hasPreferences() {
    return preferences_ != nullptr || qm::Runtime::isOpen();
}
