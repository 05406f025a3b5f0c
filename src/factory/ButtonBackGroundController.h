#pragma once
// The six floor slots together: when the factory scene loads it makes the set-up object once a mission, opens
// the slots the mission starts with and those the player unlocked, and marks each slot locked or open, with
// no mark where a machine stands.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

#include <vector>

class ClickBackGround;

class ButtonBackGroundController : public qm::Component {
  public:
    // The eighth mission's tutorial unlocks slot 2 (cell 4), where the pointer stands.
    static constexpr int kUnlockMission = 8;
    static constexpr int kTutorialCell = 4;
    static constexpr glm::vec2 kPointerAt{1.98f, 0.46f};

    std::vector<qm::Handle<ClickBackGround>> buttonBackGroundClick;  // cell order: slots 6 down to 1
    int cellUnLock = 0;
    bool isUpdate = false;

    void CreatFactoryScrenesController();
    void UnlockCell();
    void SetStatusLock();
    void ControlViewHelp();
    void DisableButton(bool enabled);
    void EnableOneButton(int cell);
    void EndHelp();

    void awake() override;
    void start() override;
    void update() override;
};
