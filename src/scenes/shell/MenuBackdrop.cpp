/*
 * Builds the title's landscape from sprites in world units and starts its motion. The drawing
 * order comes from the order numbers and not from the order of creation, so gaps between them
 * leave room for further layers. Clouds, butterfly and foreground are moved by tweens, while the
 * blades are turned by an animator on a child that starts inactive. When the foreground has risen
 * into place, the caller's callback runs.
 */
#include "scenes/shell/MenuBackdrop.h"

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "scenes/shell/PigRig.h"

namespace qm::scenes::shell {
namespace {

constexpr float kPx = 0.01f;                  // world units of one pixel
constexpr glm::vec2 kPigStart{2.5f, -2.68f};  // the pig's ground point; it walks to x = -2.5 and back
constexpr glm::vec2 kBladesHub{-4.26f, 1.24f};
constexpr float kBladeTurnSeconds = 7.0f;
constexpr float kForegroundDrop = 1.6f;  // the fence and flowers rise this far into place
constexpr float kForegroundSeconds = 1.1f;

// The name serves both as the object's name and as the picture's file under "Menu/", so renaming a
// layer also changes which sprite it loads.
Handle<SpriteRenderer> layer(Handle<Object> parent, const char* name, int order, glm::vec2 at = {}) {
    auto made = Object::create(name, parent);
    made->setLocalPosition(glm::vec3(at, 0.0f));
    auto picture = made->add<SpriteRenderer>();
    picture->setSprite(Runtime::sprite(std::string("Menu/") + name));
    picture->setOrder(order);
    return picture;
}

// "Xoay" turns its parent, the windmill's blades, once it is active.
void addTurning(Handle<Object> blades) {
    auto turning = Object::create("Xoay", blades);
    auto clip = std::make_shared<AnimationClip>(true);
    // The track runs on "Xoay" itself, and its setter writes the angle to the parent. A full turn
    // ends at -360, the same pose as 0, so the loop restarts without a visible jump.
    clip->track("", {Keyframe(0.0f, 0.0f), Keyframe(kBladeTurnSeconds, -360.0f)},
                [](Object& self, const glm::vec4& value) {
                    if (auto above = self.parent()) above->setLocalEuler({0.0f, 0.0f, value.x});
                });
    // Built on the first call and shared by later ones. This works because the setter captures
    // nothing and reaches the blades through the object it is given.
    static const ControllerPtr spin = AnimatorController::single("Turn", clip);
    turning->add<Animator>(spin);
    turning->setActive(false);
}

// The target is reckoned from the cloud's present x, so the cloud must be placed first. The first
// cloud starts at -0.9 and, with 1.4 added, drifts to 0.5 and back.
void drift(Handle<Object> cloud, float by, float seconds) {
    Tween::moveLocalX(cloud, cloud->localPosition().x + by, seconds).ease(Ease::InOutSine).pingPong();
}

// Positions and distances are in pixels and scaled by kPx at use. The differing durations keep the
// clouds from moving in step.
void addClouds(Handle<Object> parent) {
    struct Cloud {
        const char* sprite;
        glm::vec2 at;
        float by;
        float seconds;
    };
    const Cloud clouds[] = {{"Cloud1", {-90, 268}, 140, 23},
                            {"Cloud2", {350, 168}, -120, 19},
                            {"Cloud3", {-275, 137}, 90, 17},
                            {"Cloud2", {570, 278}, -160, 27}};
    for (const Cloud& cloud : clouds) {
        auto picture = layer(parent, cloud.sprite, 2, cloud.at * kPx);
        drift(picture->objectHandle(), cloud.by * kPx, cloud.seconds);
    }
}

// Three tweens share the object without conflict because each drives something else: the narrowing
// width beats the wings, while y and x swing over 2.6 and 7 seconds and so trace a wandering path.
// At order 60 it passes behind the fence.
void addButterfly(Handle<Object> parent) {
    auto fly = layer(parent, "Butterfly", 60, glm::vec2(80, -175) * kPx)->objectHandle();
    Tween::scale(fly, {0.25f, 1.0f, 1.0f}, 0.12f).pingPong();
    Tween::moveLocalY(fly, fly->localPosition().y + 0.45f, 2.6f).ease(Ease::InOutSine).pingPong();
    Tween::moveLocalX(fly, fly->localPosition().x + 1.8f, 7.0f).ease(Ease::InOutSine).pingPong();
}

}  // namespace

Handle<Object> buildMenuBackdrop(std::function<void()> moved) {
    auto background = Object::create("BackgroundMenu");
    auto back = Object::create("back1", background);
    layer(back, "Sky", 0);
    addClouds(back);
    layer(back, "Hills", 4);
    layer(back, "Windmill", 6);
    // The sprite's object sits on the hub, so turning the object turns the blades about it.
    auto blades = layer(back, "WindmillBlades", 7, kBladesHub)->objectHandle();
    addTurning(blades);
    layer(back, "Fields", 10);
    layer(back, "Path", 12);
    layer(back, "Barn", 14);
    layer(back, "Trees", 16);
    buildPig(back, kPigStart);

    auto front = Object::create("Front", back);
    layer(front, "Fence", 70);
    layer(front, "Flowers", 72);
    addButterfly(back);
    // The group is lowered before the tween starts, since the tween runs from the present position
    // up to 0.
    front->setLocalPosition({0.0f, -kForegroundDrop, 0.0f});
    Tween::moveLocalY(front, 0.0f, kForegroundSeconds).ease(Ease::OutBack).onComplete(std::move(moved));
    return background;
}

}  // namespace qm::scenes::shell
