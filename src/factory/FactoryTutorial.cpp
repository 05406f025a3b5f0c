/*
 * Joins the tutorial flag, the current mission and the step counter, all held by other classes,
 * into one set of questions and actions for the factory. It keeps no state of its own. Pointers
 * are found again by name among the owner's children, so show may be called every frame and hide
 * needs no handle from show.
 */
#include "factory/FactoryTutorial.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "shell/VariableSystem.h"

bool FactoryTutorial::runs(int mission) {
    return FactoryScenesController::isHelp && VariableSystem::mission == mission;
}

int FactoryTutorial::step() {
    return CreatAndControlPanelHelp::countClickHelpPanel;
}

void FactoryTutorial::setStep(int step) {
    CreatAndControlPanelHelp::setStep(step);
}

void FactoryTutorial::show(qm::Handle<qm::Object> owner, const std::string& name, glm::vec3 scale,
                           glm::vec3 at) {
    if (!owner || owner->child(name)) return;
    const std::string path = "Help/" + name;
    if (!qm::Templates::has(path)) return;
    auto pointer = qm::Templates::instantiate(path, owner);
    pointer->setName(name);
    // The depth is the template's own; at.z has no effect.
    pointer->setLocalPosition({at.x, at.y, pointer->localPosition().z});
    pointer->setLocalScale(scale);
}

void FactoryTutorial::hide(qm::Handle<qm::Object> owner, const std::string& name) {
    if (!owner) return;
    if (auto pointer = owner->child(name)) pointer->destroy();
}

void FactoryTutorial::end() {
    // With the flag down, runs is false whatever the mission.
    FactoryScenesController::isHelp = false;
    CommonObjectScript::CompleteGuide();
    if (auto hud = qm::Object::findWithTag(CommonObjectScript::kTag))
        if (auto common = hud->get<CommonObjectScript>())
            common->setActiveButton(true, true, true, true, true, true, true, true);
}
