#pragma once
// The banner-ad shell of the pause panel: the game shows no banner, so showing and hiding it do nothing.

#include "engine/Component.h"

class AdmobControl : public qm::Component {
  public:
    void ShowBanner();
    void HideBanner();
    void HandleAdLoaded() {}
    void HandleInterstitialLoaded() {}
};
