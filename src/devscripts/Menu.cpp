/*
 * Works out three stacked rectangles, draws a button over each on start and destroys the buttons
 * with the component. `place` has to run before the buttons are made, since they read its results.
 */
#include "devscripts/Menu.h"

#include "devscripts/DevOverlay.h"
#include "engine/Camera.h"
#include "engine/Object.h"

void Menu::start() {
    const auto screen = glm::ivec2(qm::Camera::kScreenSize);
    place(screen.x, screen.y);
    buttons_ = {DevOverlay::button("Show Ads", buttonPositionShowAds, "Show Ads"),
                DevOverlay::button("Hide Ads", buttonPositionHideAds, "Hide Ads"),
                DevOverlay::button("Show Interstitial", buttonPositionShowInterstitial, "Show Interstitial")};
}

void Menu::onDestroy() {
    // A handle is empty when the scene had no UI root to draw under.
    for (auto& button : buttons_)
        if (button) button->destroy();
}

void Menu::place(int width, int height) {
    // 50 x 1.5 gives 75, so at 1280 x 720 the tops are 335, 410 and 485.
    const int down = static_cast<int>(BUTTON_SIZE.y * kStep);
    buttonPositionShowAds = {(width - BUTTON_SIZE.x) / 2, (height - BUTTON_SIZE.y) / 2, BUTTON_SIZE.x,
                             BUTTON_SIZE.y};
    buttonPositionHideAds = buttonPositionShowAds + glm::ivec4(0, down, 0, 0);
    buttonPositionShowInterstitial = buttonPositionHideAds + glm::ivec4(0, down, 0, 0);
}
