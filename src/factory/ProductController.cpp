/*
 * Moves a product along two straight legs, with isTurnRight telling which leg it is on. start
 * picks the turn point from countPosition, and each update steps towards the current target until
 * the exit is reached and the object is destroyed. The fields countPosition, IDProduct and
 * sortingLayerID have to be set before start, which reads them once.
 */
#include "factory/ProductController.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scenes.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "factory/FactoryPictures.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"

void ProductController::start() {
    animator = object().get<qm::Animator>();
    // The animation is held still until FinishMoveBezier gives it a speed.
    if (animator) animator->setSpeed(0.0f);
    // The picture is the child "Picture" when the template has one (beside a shadow), else the product
    // itself.
    auto holder = object().child(kPicture);
    if (auto picture = (holder ? *holder : object()).getInChildren<qm::SpriteRenderer>(true))
        picture->setSprite(FactoryPictures::product(IDProduct));
    for (auto& renderer : object().getAllInChildren<qm::Renderer>(true))
        renderer->setSortingLayer(std::to_string(sortingLayerID));
    isMove = true;
    changeEndPosition = kExit;
    // The integer division sends positions 0 to 3 to the back turn and 4 to 7 to the front one.
    changePointPosition = countPosition / 4 == 0 ? kBackTurn : kFrontTurn;
}

void ProductController::FinishMoveBezier() {
    if (animator) animator->setSpeed(kBezierSpeed);
    isMove = true;
}

void ProductController::update() {
    if (qm::Scenes::current() != "Factory") {
        object().destroy();
        return;
    }
    if (!isMove) return;
    glm::vec3 at = object().position();
    // The exact comparison works because the step below lands on the target itself. isTurnRight
    // then stays true, as x leaves the turn point on the second leg.
    if (at.x == changePointPosition.x || isTurnRight) {
        isTurnRight = true;
        if (at.x == changeEndPosition.x) {
            if (VariableSystem::mission == 1 && CommonObjectScript::isGuide) {
                FactoryScenesController::isHelp = false;
                LoadingScene::ShowLoadingScene("Farm", true);
            }
            object().destroy();
            return;
        }
    }
    const glm::vec2 target = isTurnRight ? changeEndPosition : changePointPosition;
    const glm::vec2 towards = target - glm::vec2(at);
    const float distance = glm::length(towards);
    const float most = kSpeed * qm::Time::delta();
    // The last step snaps to the target instead of passing it, which also avoids dividing by a
    // zero distance. At a delta of 0.02 a step is 0.03 units.
    const glm::vec2 next = distance <= most ? target : glm::vec2(at) + towards / distance * most;
    object().setPosition({next.x, next.y, 0.0f});
}
