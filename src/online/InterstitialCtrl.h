#pragma once
// Placed in a scene, asks the ad manager for an interstitial each time the scene starts.

#include "engine/Component.h"

class InterstitialCtrl : public qm::Component {
  public:
    void start() override;
};
