/*
 * Animates a product icon in two phases: a swelling measured in seconds, then a flight counted in
 * updates. IDProduct and the position must be set before start(), which derives the picture and
 * the step from them.
 */
#include "town/ProductEfectController.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "town/MaketController.h"
#include "town/TownPopups.h"
#include "ui/UiSprite.h"

void ProductEfectController::start() {
    const auto& sheet = MaketController::listSpriteProduct;
    const int entry = IDProduct - CommonObjectScript::kFirstProduct;
    if (picture && entry >= 0 && entry < static_cast<int>(sheet.size()))
        picture->setSprite(sheet[static_cast<size_t>(entry)]);
    maxStep = kSteps;
    timeWait = kWait;
    curStep = 0;
    targetPosition = kTarget;
    const glm::vec3 from = object().localPosition();
    // From (130, 50) the way to (-570, -300) is (-700, -350), so each of the 35 steps is (-20,
    // -10).
    speed = (targetPosition - glm::vec2(from)) / static_cast<float>(kSteps);
}

void ProductEfectController::update() {
    if (timeWait > 0.0f) {
        timeWait -= qm::Time::delta();
        if (picture && picture->size().x < kLargest) picture->setSize(picture->size() + glm::vec2(kGrow));
        return;
    }
    if (curStep >= maxStep) {
        if (auto hud = TownPopups::hud()) hud->Storage_Active();
        object().destroy();
        return;
    }
    ++curStep;
    const glm::vec3 at = object().localPosition();
    object().setLocalPosition({at.x + speed.x, at.y + speed.y, at.z});
    // The flight takes 70 px off each side in total; the floor keeps a smaller picture from a
    // negative size.
    if (picture) picture->setSize(glm::max(picture->size() - glm::vec2(kShrink), glm::vec2(0.0f)));
}
