/*
 * Stateless static helpers: they look up the objects they need afresh on every call or pass the
 * request to another class, so a dialog keeps no reference to its neighbours.
 */
#include "missions/MissionDialogs.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Settings.h"
#include "farm/PlantControlScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "missions/DialogResult.h"
#include "missions/DialogTask.h"
#include "town/LotteryController.h"

void MissionDialogs::moveUnderSoundManager(qm::Object& object) {
    auto manager = qm::Object::find("AudioControl");
    // Calling this again does no harm: an object already under the manager is not reparented.
    if (!manager || object.parent() == manager) return;
    object.setParent(manager, true);
}

bool MissionDialogs::destroyedAsDuplicate(qm::Object& object, std::string_view tag) {
    // The survivor is chosen without regard to the caller. With A and B tagged alike and A found
    // first, a call for B destroys B and returns true, after which the caller must leave its
    // object alone.
    const auto survivor = qm::Object::findWithTag(tag);
    for (auto other : qm::Object::findAllWithTag(tag))
        if (other != survivor) other->destroy();
    return survivor != object.handle();
}

bool MissionDialogs::developerKey(std::string_view key) {
    return qm::Settings::isOn("developerKeys") && qm::Input::keyPressed(key);
}

bool MissionDialogs::luckyWheelSpinning() {
    return LotteryController::isSpinning;
}

void MissionDialogs::countFarmTutorialTap() {
    CommonObjectScript::tellFarmGuide();
}

void MissionDialogs::closeFarmPanel() {
    if (auto screen = PlantControlScript::find()) screen->BG_Click();
}

void MissionDialogs::restartTutorialStep() {
    CreatAndControlPanelHelp::setStep(0);
}
