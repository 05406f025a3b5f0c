/*
 * Picks the farm's scenery from one number, the scenery level. At start the missions passed are
 * turned into a level, and getGround then applies that level to the pictures, the dog and the
 * ground. The developer keys change the same level and call getGround again, so it has to be
 * repeatable: it replaces the old ground instead of adding to it. Pictures and dog may be unset
 * and are then skipped.
 */
#include "farm/FarmUpgradeImageScript.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "missions/MissionControl.h"
#include "ui/UiSprite.h"

namespace {

struct Step {
    int missions;
    int level;
};
// Sorted from the highest threshold down, because levelFor takes the first row that fits. With 17
// missions, 29 and 22 fail and 16 fits, giving level 5; below 6 missions no row fits and kLowest
// is used.
constexpr Step kLevels[] = {{29, 7}, {22, 6}, {16, 5}, {9, 3}, {6, 2}};
constexpr float kSmallStore = 0.8f;

glm::vec2 dogPlace(int level) {
    if (level < 4) return {-240, -450};
    if (level <= 6) return {-200, -420};
    return {-94, -455};
}

}  // namespace

int FarmUpgradeImageScript::levelFor(int missionsPassed) {
    for (const Step& step : kLevels)
        if (missionsPassed >= step.missions) return step.level;
    return kLowest;
}

const char* FarmUpgradeImageScript::groundSuffix(int level) {
    // One entry for each level from 0 to kHighest, so raising kHighest needs a new entry here.
    // Level 5 gives "12" and level 16 gives "40".
    static const char* const kSuffixes[] = {"10", "10", "11", "11", "12", "12", "20", "21", "21",
                                            "22", "22", "30", "31", "31", "32", "32", "40"};
    return kSuffixes[std::clamp(level, 0, kHighest)];
}

void FarmUpgradeImageScript::start() {
    levelPassed = MissionControl::max_mission;
    levelUpgrade = levelFor(levelPassed);
    getGround();
}

// The arrows step through the scenery's levels: a developer's key, off unless the setting is on.
void FarmUpgradeImageScript::update() {
    if (!qm::Settings::isOn("developerKeys")) return;
    const bool right = qm::Input::keyPressed("right");
    const bool left = qm::Input::keyPressed("left");
    if (!right && !left) return;
    if (right) levelUpgrade = std::min(levelUpgrade + 1, kHighest);
    if (left) levelUpgrade = std::max(levelUpgrade - 1, kLowest);
    qm::log::info("Level upgrade :{}", levelUpgrade);
    getGround();
}

void FarmUpgradeImageScript::setPicture(Picture which, const std::string& folder, const std::string& name) {
    if (auto picture = pictures[which]) {
        picture->setSprite(qm::Runtime::sprite(kPictures + folder + "/" + name));
        picture->makePixelPerfect();
    }
}

void FarmUpgradeImageScript::getGround() {
    const int level = levelUpgrade;
    if (dog) dog->setLocalPosition(glm::vec3(dogPlace(level), 0.0f));
    // The pictures change in three groups with different bands. At level 5 the well and kennel use
    // "2+3", the house and pond "2", the storehouse and mill "2".
    const std::string early = level <= 1 ? "1" : level <= 11 ? "2+3" : "4";
    setPicture(kWell, "gieng", early);
    setPicture(kKennel, "chuong cho", early);
    if (pictures[kKennel2]) {
        if (level > 1) setPicture(kKennel2, "chuong cho", early);
        // The second kennel shows from level 7 on; from 2 to 6 its picture is set but stays
        // hidden.
        pictures[kKennel2]->object().setActive(level >= 12 || (level > 6 && level <= 11));
    }
    const std::string middle = level <= 2 ? "1" : level <= 12 ? (level < 8 ? "2" : "3") : "4";
    setPicture(kHouse, "nha", middle);
    setPicture(kPond, "ao ca", middle);
    const std::string late = level <= 4 ? "1" : level <= 14 ? (level < 10 ? "2" : "3") : "4";
    setPicture(kStore, "kho", late);
    if (pictures[kStore])
        pictures[kStore]->object().setLocalScale(glm::vec3(level <= 4 ? kSmallStore : 1.0f));
    setPicture(kMill, "xay gio", late);
    setPicture(kMill2, "xay gio", level <= 4 ? "x" : level < 10 ? "x" : "x2");
    if (pictures[kMill2]) {
        // The blades are a separate picture, so their place must follow the hub as the mill's
        // picture changes.
        const glm::vec2 hub = level <= 4    ? glm::vec2(20, -28)
                              : level <= 14 ? glm::vec2(15, 42)
                                            : glm::vec2(-5, 90);
        pictures[kMill2]->object().setLocalPosition(glm::vec3(hub, 0.0f));
    }
    // Removed before the template is checked, so a level without a template leaves no ground from
    // the level before.
    if (auto old = object().child("ForeGround")) old->destroy();
    groundTemplate = std::string(kGrounds) + groundSuffix(level);
    if (!qm::Templates::has(groundTemplate)) return;
    ground = qm::Templates::instantiate(groundTemplate, objectHandle());
    ground->setName("ForeGround");
    ground->setLocalPosition(glm::vec3(0.0f));
    ground->setLocalScale(glm::vec3(1.0f));
}
