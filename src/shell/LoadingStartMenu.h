#pragma once
// The start-up controller of "LoadingScene": on its first frame it loads the player state and the
// achievement progress, then asks the overlay for the title scene "Menu".

#include "engine/Component.h"

class LoadingStartMenu : public qm::Component {
  public:
    static inline bool showGift = false;
    static inline bool showFullBanner = false;

    bool goMenu = false;

    void awake() override;
    void update() override;
};
