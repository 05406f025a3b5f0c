#pragma once
// When a HUD popup (pause menu, quit confirmation, dollar exchange) must close by itself: the back key went
// down, the mission has ended, or the finish-now question has opened. A back key in the very frame that
// opened the popup belongs to the opening, not to the popup.

#include <cstdint>

class PopupTriggers {
  public:
    // The frame number now, to remember when a popup opened.
    static std::int64_t now();
    static bool closeNow(std::int64_t openedFrame);
};
