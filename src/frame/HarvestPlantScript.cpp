/*
 * Flies a gained item's icon to the HUD and pulses the counter that fits its picture. setValue()
 * has to come before start(), which reads the picture and target once and turns them into a fixed
 * step per frame. update() then runs the wait, the flight and finally arrive(), which destroys the
 * icon.
 */
#include "frame/HarvestPlantScript.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "ui/UiSprite.h"

#include <cstring>

namespace {

constexpr float kShortestWait = 0.5f;
constexpr float kLongestWait = 1.5f;

}  // namespace

void HarvestPlantScript::setValue(const std::string& picture, glm::vec3 target, int size) {
    link = picture;
    // A size of -1 changes the picture only; target and size limit stay as they were.
    if (size == -1) return;
    maxSize = size;
    p1 = target;
}

void HarvestPlantScript::start() {
    if (auto hud = qm::Object::findWithTag(CommonObjectScript::kTag)) common = hud->get<CommonObjectScript>();
    thisTexture = object().get<qm::UiSprite>();
    speedWait = qm::Random::range(kShortestWait, kLongestWait);
    if (!link.empty()) {
        // The farm's view may be scrolled: the counters move with its camera.
        if (qm::Scenes::current() == "Farm")
            if (auto camera = qm::Object::find("UI Root/Camera")) p1 += camera->localPosition();
        if (thisTexture) thisTexture->setSprite(qm::Runtime::sprite(link));
    }
    const glm::vec3 at = object().localPosition();
    // With 50 steps, a flight from (0, 0) to (-570, -300) moves (-11.4, -6) a frame.
    tocdo = glm::vec3((p1.x - at.x) / maxStep, (p1.y - at.y) / maxStep, 0.0f);
}

void HarvestPlantScript::update() {
    if (speedWait > 0.0f) {
        speedWait -= qm::Time::delta();
        if (thisTexture && thisTexture->size().x < maxSize)
            thisTexture->setSize(thisTexture->size() + kGrowStep);
        return;
    }
    if (curStep < maxStep) {
        // The icon shrinks on even steps only, so by at most 25 px over 50 steps.
        ++curStep;
        object().setLocalPosition(object().localPosition() + tocdo);
        if (thisTexture && thisTexture->size().x >= kSmallest && curStep % 2 == 0)
            thisTexture->setSize(thisTexture->size() - 1.0f);
        return;
    }
    arrive();
}

void HarvestPlantScript::arrive() {
    if (common) {
        // The picture name's ending picks the counter; any other name, even an empty one, counts
        // as storage.
        if (endsWith(link, "vang"))
            common->Coin_Active();
        else if (endsWith(link, "sao"))
            common->Star_Active();
        else
            common->Storage_Active();
    }
    object().destroy();
}

bool HarvestPlantScript::endsWith(const std::string& text, const char* tail) {
    const size_t size = std::strlen(tail);
    // The length test comes first because the unsigned subtraction would wrap for a shorter text.
    return text.size() >= size && text.compare(text.size() - size, size, tail) == 0;
}
