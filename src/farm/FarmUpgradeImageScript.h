#pragma once
// The farm's scenery, which grows richer with the player's progress: a scenery level from the missions
// passed picks the well, the dog kennel, the house, the fish pond, the storehouse and the windmill, the dog's
// place and the ground decorations. The arrow keys step the level for a look at each.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Object;
class UiSprite;
}  // namespace qm

class FarmUpgradeImageScript : public qm::Component {
  public:
    static constexpr const char* kPictures = "Farm/Upgrade/nag cap/";
    static constexpr const char* kGrounds = "Farm/GroundUpgrade/GroundObjectLv";
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 16;
    // 0 fish pond, 1 kennel, 2 kennel's second picture, 3 well, 4 storehouse, 5 house, 6 windmill, 7 its
    // second picture (the turning blades).
    enum Picture { kPond, kKennel, kKennel2, kWell, kStore, kHouse, kMill, kMill2, kPictureCount };

    std::array<qm::Handle<qm::UiSprite>, kPictureCount> pictures;
    qm::Handle<qm::Object> dog;
    int levelPassed = 0;
    int levelUpgrade = 1;
    qm::Handle<qm::Object> ground;
    std::string groundTemplate;

    // The scenery level for a number of missions passed.
    static int levelFor(int missionsPassed);
    // The ground template's suffix for a level.
    static const char* groundSuffix(int level);
    void getGround();

    void start() override;
    void update() override;

  private:
    void setPicture(Picture which, const std::string& folder, const std::string& name);
};
