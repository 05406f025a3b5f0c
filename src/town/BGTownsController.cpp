/*
 * Drives the town's tutorial pointers from two shared values, the current mission and the help
 * panel's step counter. Each frame update() hands over to the current mission's method, which
 * places the circle and hand, removes them or ends the tutorial. Placing and removing can both be
 * repeated without harm, so the methods keep no state of their own. The same update refreshes the
 * list of spots that the speech bubble avoids.
 */
#include "town/BGTownsController.h"

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "shell/VariableSystem.h"
#include "town/TownScenesController.h"

namespace {

int step() {
    return CreatAndControlPanelHelp::countClickHelpPanel;
}

// Each building's pointer: a circle over it and the hand's fingertip just under its middle.
constexpr glm::vec3 kSmallCircle{0.2f, 0.2f, 0.2f};
constexpr glm::vec3 kLargeCircle{0.3f, 0.3f, 0.3f};
constexpr glm::vec3 kHandSize{0.3f, 0.3f, 0.3f};
constexpr glm::vec3 kMirroredHand{-0.3f, 0.3f, 0.3f};
constexpr glm::vec3 kStaffCircleAt{0.15f, -0.5f, 5.0f};
constexpr glm::vec3 kStaffHandAt{0.13f, -0.6f, 5.0f};
constexpr glm::vec3 kResearchCircleAt{0.03f, 0.4f, 5.0f};
constexpr glm::vec3 kResearchHandAt{0.03f, 0.3f, 5.0f};

}  // namespace

// While a town tutorial runs, its speech bubble keeps off the buildings that it points at.
void BGTownsController::update() {
    // Runs before the isHelp test below, so a tutorial that ends in this frame leaves the list of
    // spots empty at once.
    ControlViewHelp();
    auto& spots = CreatAndControlPanelHelp::spotsAhead;
    spots.clear();
    if (!TownScenesController::isHelp) return;
    for (glm::vec3 at : {kStaffHandAt, kResearchHandAt})
        spots.emplace_back(object().localToWorld() * glm::vec4(at.x * kUnit, at.y * kUnit, 0.0f, 1.0f));
}

void BGTownsController::onDestroy() {
    // The list is static and would otherwise keep the town's spots after this background is gone.
    CreatAndControlPanelHelp::spotsAhead.clear();
}

// A popup may move the step on in the frame it opens, before the background looks: a pointer goes as soon
// as its step has passed, not only on the step after it.
void BGTownsController::ControlViewHelp() {
    // Nothing is placed or removed once isHelp is false, so whatever ends a tutorial must have its
    // pointers removed by then.
    if (!TownScenesController::isHelp) return;
    switch (VariableSystem::mission) {
        case 2:
            return ControlHelpMission02();
        case 7:
            return ControlHelpMission07();
        case 11:
            return ControlHelpMission11();
        case 15:
            return ControlHelpMission15();
        case 18:
            return ControlHelpMission18();
        case 21:
            return ControlHelpMission21();
        case 26:
            return ControlHelpMission26();
        case 50:
            return ControlHelpMission50();
        default:
            return;
    }
}

void BGTownsController::ControlHelpMission02() {
    // Steps from 2 on only clear the pointers; this tutorial is not ended here, and the staff
    // house clears isHelp when Hire is tapped.
    if (step() >= 2) return unpoint();
    if (step() == 1) point(kSmallCircle, kStaffCircleAt, kHandSize, kStaffHandAt);
}

void BGTownsController::ControlHelpMission07() {
    // The tap on the building ends this tutorial, so pointers and help go together at step 3.
    if (step() == 3) return endTutorial();
    if (step() == 2) point(kSmallCircle, {-1.3f, -0.03f, 5.0f}, kMirroredHand, {-1.3f, -0.15f, 5.0f});
}

void BGTownsController::ControlHelpMission11() {
    if (step() >= 4) return unpoint();
    if (step() == 3) point(kLargeCircle, kResearchCircleAt, kHandSize, kResearchHandAt);
}

void BGTownsController::ControlHelpMission15() {
    // Tested before the `>= 3` line, which would otherwise catch step 7 and leave the tutorial
    // running. The pointers were already cleared on the steps between, so only the help is ended.
    if (step() == 7) {
        TownScenesController::isHelp = false;
        EndHelp();
        return;
    }
    if (step() >= 3) return unpoint();
    if (step() == 2) point(kSmallCircle, {0.85f, 0.38f, 6.0f}, kMirroredHand, {0.8f, 0.35f, 5.0f});
}

void BGTownsController::ControlHelpMission18() {
    if (step() == 3) return endTutorial();
    if (step() == 2) point(kSmallCircle, {-0.56f, -0.33f, 5.0f}, kMirroredHand, {-0.55f, -0.47f, 5.0f});
}

void BGTownsController::ControlHelpMission21() {
    if (step() == 3) return endTutorial();
    if (step() == 2) point(kSmallCircle, {1.0f, -0.15f, 5.0f}, kHandSize, {1.0f, -0.22f, 5.0f});
}

void BGTownsController::ControlHelpMission26() {
    // As in mission 15, the last step has to be tested before the wider range that contains it.
    if (step() == 7) {
        TownScenesController::isHelp = false;
        EndHelp();
        return;
    }
    if (step() >= 3) return unpoint();
    // The staff house, as in the first town tutorial.
    if (step() == 2) point(kSmallCircle, kStaffCircleAt, kHandSize, kStaffHandAt);
}

void BGTownsController::ControlHelpMission50() {
    if (step() >= 2) return unpoint();
    if (step() == 1) point(kLargeCircle, kResearchCircleAt, kHandSize, kResearchHandAt);
}

// Called on each frame of the step; CreatObjectHelp skips a pointer that already exists, so only
// one pair is made.
void BGTownsController::point(glm::vec3 circleScale, glm::vec3 circleAt, glm::vec3 handScale,
                              glm::vec3 handAt) {
    CreatObjectHelp(kCircle, circleScale, circleAt, true);
    CreatObjectHelp(kHand, handScale, handAt, true);
}

void BGTownsController::unpoint() {
    DestroyObjecHelp(kCircle);
    DestroyObjecHelp(kHand);
}

void BGTownsController::endTutorial() {
    // Has to happen here, because ControlViewHelp returns early from the next frame on.
    unpoint();
    TownScenesController::isHelp = false;
    EndHelp();
}

void BGTownsController::CreatObjectHelp(const std::string& nameObject, glm::vec3 vectorScale,
                                        glm::vec3 localPosition, bool isUI) {
    // The name is the only mark of an existing pointer. While one is there, a new place or scale
    // is ignored, so it must be removed before another building can be pointed at.
    if (object().child(nameObject)) return;
    const std::string path = "Help/" + nameObject;
    if (!qm::Templates::has(path)) return;
    auto made = qm::Templates::instantiate(path, objectHandle());
    if (isUI) made->setLayer(qm::Camera::kUiLayer);
    // Depth (z) only orders the town's 3D layers; in this flat background it is left at 0.
    made->setLocalPosition({localPosition.x * kUnit, localPosition.y * kUnit, 0.0f});
    made->setLocalScale(vectorScale * kUnit);
    // Gives the copy the name that the check above and DestroyObjecHelp search for.
    made->setName(nameObject);
}

void BGTownsController::DestroyObjecHelp(const std::string& nameObject) {
    if (auto found = object().child(nameObject)) found->destroy();
}

void BGTownsController::EndHelp() {
    CreatAndControlPanelHelp::EndHelp();
}
