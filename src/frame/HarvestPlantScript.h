#pragma once
// A gained thing's icon that grows for a moment, then flies in a straight line to its HUD counter (the dollar
// icon, the star icon or the storage button), makes that counter pulse and goes. The wait runs on play time;
// the flight counts frames.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

#include <string>

class CommonObjectScript;
namespace qm {
class UiSprite;
}

class HarvestPlantScript : public qm::Component {
  public:
    static constexpr glm::vec3 kStorageButton{-570.0f, -300.0f, 0.0f};
    static constexpr glm::vec3 kDollarIcon{240.0f, 330.0f, 0.0f};
    static constexpr glm::vec3 kStarIcon{10.0f, 330.0f, 0.0f};
    static constexpr float kGrowStep = 3.0f;
    static constexpr float kSmallest = 36.0f;

    glm::vec3 p1 = kStorageButton;
    std::string link;
    int maxSize = 100;
    int maxStep = 50;
    int curStep = 0;
    float speedWait = 0.0f;
    glm::vec3 tocdo{0.0f};
    qm::Handle<qm::UiSprite> thisTexture;
    qm::Handle<CommonObjectScript> common;

    void setValue(const std::string& link, glm::vec3 target, int maxSize);

    void start() override;
    void update() override;

  private:
    void arrive();
    static bool endsWith(const std::string& text, const char* tail);
};
