#pragma once
// The rewarded-video shell the map's free-gem button reaches by the object name "Vungle": its show only
// writes to the log, and nothing connects its handlers.

#include <string>

#include "engine/Component.h"

class VungleControl : public qm::Component {
  public:
    std::string DiamondEffect;

    void ShowVideoAd();
    void onAdStartEvent();
    void onAdEndEvent();
    void onCachedAdAvailableEvent();
    void onVideoViewEvent(double watched, double length);
};
