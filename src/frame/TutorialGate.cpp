/*
 * Forwards the step to CreatAndControlPanelHelp and the pointer marks to FactoryTutorial, and
 * keeps no state of its own.
 */
#include "frame/TutorialGate.h"

#include <glm/glm.hpp>

#include "factory/FactoryTutorial.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "shell/VariableSystem.h"
#include "town/TownScenesController.h"

int TutorialGate::step() {
    return CreatAndControlPanelHelp::countClickHelpPanel;
}

void TutorialGate::setStep(int step) {
    CreatAndControlPanelHelp::setStep(step);
}

bool TutorialGate::in(int mission) {
    return TownScenesController::isHelp && VariableSystem::mission == mission;
}

void TutorialGate::point(const qm::Handle<qm::Object>& at) {
    // The qualified kCircle and kHand choose a mark; the plain ones are this class's sizes, 40 and
    // 100. unpoint needs the same object to hide both.
    FactoryTutorial::show(at, FactoryTutorial::kCircle, glm::vec3(kCircle));
    FactoryTutorial::show(at, FactoryTutorial::kHand, glm::vec3(kHand), {0.0f, kHandBelow, 0.0f});
}

void TutorialGate::unpoint(const qm::Handle<qm::Object>& at) {
    FactoryTutorial::hide(at, FactoryTutorial::kCircle);
    FactoryTutorial::hide(at, FactoryTutorial::kHand);
}
