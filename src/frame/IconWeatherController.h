#pragma once
// The weather icon of the HUD's clock: it walks across the sky card in three legs during each game day (8 s
// a leg), goes back to its first point when a day begins, and is shown enlarged on a day of real weather
// (sun, rain or snow).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <array>
#include <string>

class CommonObjectScript;

class IconWeatherController : public qm::Component {
  public:
    static constexpr const char* kPictures = "Frame/Weather/";

    int timeOfday = 8;
    std::array<glm::ivec2, 4> positionsMove{{{-75, -50}, {0, -50}, {50, 0}, {50, 75}}};
    glm::vec3 stepMove{0.0f};
    float MinScale = 1.0f;
    float MaxScale = 1.5f;
    qm::Handle<CommonObjectScript> common;
    static inline bool isScale = false;
    float scale = 1.0f;
    bool isEncrease = true;

    static void setScale(bool on) { isScale = on; }
    // The picture of a weather name ("may", "sap mua", ...).
    static qm::SpritePtr picture(const std::string& weather);

    void start() override;
    void lateUpdate() override;

  private:
    void restart();
};
