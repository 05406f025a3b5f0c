#include "devscripts/Menu.h"

void Menu::place(int width, int height) {
    const int down = static_cast<int>(BUTTON_SIZE.y * kStep);
    buttonPositionShowAds = {(width - BUTTON_SIZE.x) / 2, (height - BUTTON_SIZE.y) / 2, BUTTON_SIZE.x,
                             BUTTON_SIZE.y};
    buttonPositionHideAds = buttonPositionShowAds + glm::ivec4(0, down, 0, 0);
    buttonPositionShowInterstitial = buttonPositionHideAds + glm::ivec4(0, down, 0, 0);
}
