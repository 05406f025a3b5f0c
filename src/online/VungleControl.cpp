#include "online/VungleControl.h"

#include "engine/Log.h"

void VungleControl::ShowVideoAd() {
    qm::log::info("sHOW VIDEO");
}

void VungleControl::onAdStartEvent() {
    qm::log::info("onAdStartEvent");
}

// No handler is connected, so no diamonds are ever paid from here.
void VungleControl::onAdEndEvent() {
    qm::log::info("onAdEndEvent");
}

void VungleControl::onCachedAdAvailableEvent() {
    qm::log::info("onCachedAdAvailableEvent");
}

void VungleControl::onVideoViewEvent(double watched, double length) {
    qm::log::info("onVideoViewEvent. watched: {}, length: {}", watched, length);
}
