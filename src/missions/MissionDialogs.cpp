#include "missions/MissionDialogs.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Settings.h"

void MissionDialogs::moveUnderSoundManager(qm::Object& object) {
    auto manager = qm::Object::find("AudioControl");
    if (!manager || object.parent() == manager) return;
    object.setParent(manager, true);
}

bool MissionDialogs::destroyedAsDuplicate(qm::Object& object, std::string_view tag) {
    const auto survivor = qm::Object::findWithTag(tag);
    for (auto other : qm::Object::findAllWithTag(tag))
        if (other != survivor) other->destroy();
    return survivor != object.handle();
}

bool MissionDialogs::developerKey(std::string_view key) {
    return qm::Settings::isOn("developerKeys") && qm::Input::keyPressed(key);
}

bool MissionDialogs::luckyWheelSpinning() {
    // The town's lucky wheel reports its spin here once the town is in the game; until then nothing spins.
    return false;
}

void MissionDialogs::countFarmTutorialTap() {
    // The farm tutorial counts the checklist's closing as a tap once the farm tutorial is in the game.
}
