#pragma once
// The developer's ads test screen: three buttons in the middle of the screen, one below the other (drawn in a
// scene with a UI root); presses do nothing.

#include <array>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Object;
}

class Menu : public qm::Component {
  public:
    static inline glm::ivec2 BUTTON_SIZE{100, 50};
    static constexpr float kStep = 1.5f;  // button heights from one button to the next
    glm::ivec4 buttonPositionShowAds{0};
    glm::ivec4 buttonPositionHideAds{0};
    glm::ivec4 buttonPositionShowInterstitial{0};

    void awake() override { BUTTON_SIZE = {100, 50}; }
    void start() override;
    void onDestroy() override;
    void place(int width, int height);
    void HandleAdLoaded() {}
    void HandleInterstitialLoaded() {}

  private:
    std::array<qm::Handle<qm::Object>, 3> buttons_;
};
