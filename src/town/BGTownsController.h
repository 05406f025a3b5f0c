#pragma once
// The town's background points at the building that the town tutorial's current step asks for, a circle and
// a tapping hand over it, removes them once the step has passed, and ends the tutorials that finish with a
// building's tap or with the last line.

#include <glm/glm.hpp>

#include <string>

#include "engine/Component.h"

class BGTownsController : public qm::Component {
  public:
    static constexpr const char* kCircle = "CircleHelp";
    static constexpr const char* kHand = "HandHelp";
    // The pointers' places and sizes are kept in the UI camera's units; the background is 1 px a unit.
    static constexpr float kUnit = 360.0f;

    void ControlViewHelp();
    void ControlHelpMission02();
    void ControlHelpMission07();
    void ControlHelpMission11();
    void ControlHelpMission15();
    void ControlHelpMission18();
    void ControlHelpMission21();
    void ControlHelpMission26();
    void ControlHelpMission50();

    void CreatObjectHelp(const std::string& nameObject, glm::vec3 vectorScale, glm::vec3 localPosition,
                         bool isUI);
    void DestroyObjecHelp(const std::string& nameObject);
    static void EndHelp();

    void update() override;
    void onDestroy() override;

  private:
    void point(glm::vec3 circleScale, glm::vec3 circleAt, glm::vec3 handScale, glm::vec3 handAt);
    void unpoint();
    void endTutorial();
};
