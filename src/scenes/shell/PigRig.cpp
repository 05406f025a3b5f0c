/*
 * Builds the title's pig from a table of parts and gives it two independent animators. The one on
 * "lon" switches between a looping trot and a single jump, and the one on "Blink" loops the
 * eyelids. The clips address parts by their path below the animator's object, so the names in the
 * table and in the clips must agree. No clip moves "heo" or "lon", which leaves the pig's place
 * and facing to other code.
 */
#include "scenes/shell/PigRig.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

namespace qm::scenes::shell {
namespace {

constexpr float kPx = 0.01f;    // world units of one pixel
constexpr float kStep = 0.48f;  // seconds of one trot
constexpr float kJump = 0.75f;  // seconds of one jump
// The same height as the Body's joint in the parts table. Both clips write the body's absolute y,
// so the two values must change together.
constexpr float kBodyY = 49 * kPx;
constexpr int kPigOrder = 80;  // in front of the fence and the flowers

// Offsets add up along the parents. EarLeft at (-44, 58) on Head (-36, 0) on Body (0, 49) lies at
// (-80, 107) px, or (-0.80, 1.07) units from the ground point. A parent must come before its
// children in the table, because it is looked up when the child is made.
struct Part {
    const char* name;
    const char* parent;  // path under "lon"; empty for "lon" itself
    glm::vec2 at;        // px from the parent's joint
    int order;           // drawing order, back to front
};

// The parts' joints, in the pictures' shared 200 x 170 frame.
const Part kParts[] = {
    {"Shadow", "", {0, 0}, 0},
    {"Body", "", {0, 49}, 6},
    {"LegFrontFar", "Body", {-42, -16}, 1},
    {"LegBackFar", "Body", {18, -16}, 2},
    {"LegFrontNear", "Body", {-24, -18}, 3},
    {"LegBackNear", "Body", {36, -18}, 4},
    {"Tail", "Body", {56, 14}, 5},
    {"Head", "Body", {-36, 0}, 7},
    {"Blink", "Body/Head", {0, 0}, 8},
    {"EarLeft", "Body/Head", {-44, 58}, 9},
    {"EarRight", "Body/Head", {0, 62}, 10},
};

Keyframe key(float at, float value) {
    return Keyframe(at, value, Interpolation::Smooth);
}

// The legs swing in diagonal pairs, FrontNear with BackFar against FrontFar with BackNear. The
// body rises twice per step, at 0.12 s and 0.36 s, while the legs pass through the middle of their
// swing. Each track ends on its first value, so the loop closes smoothly.
std::shared_ptr<AnimationClip> trot() {
    auto clip = std::make_shared<AnimationClip>(true);
    const float h = kStep / 2;
    clip->rotationZ("Body/LegFrontNear", {key(0, 22), key(h, -22), key(kStep, 22)})
        .rotationZ("Body/LegBackFar", {key(0, 22), key(h, -22), key(kStep, 22)})
        .rotationZ("Body/LegFrontFar", {key(0, -22), key(h, 22), key(kStep, -22)})
        .rotationZ("Body/LegBackNear", {key(0, -22), key(h, 22), key(kStep, -22)})
        .positionY("Body", {key(0, kBodyY), key(h / 2, kBodyY + 0.05f), key(h, kBodyY),
                            key(h * 1.5f, kBodyY + 0.05f), key(kStep, kBodyY)})
        .rotationZ("Body/Head", {key(0, 2), key(h, -3), key(kStep, 2)})
        .rotationZ("Body/Head/EarLeft", {key(0, 0), key(h, 12), key(kStep, 0)})
        .rotationZ("Body/Head/EarRight", {key(0, 0), key(h, -10), key(kStep, 0)})
        .rotationZ("Body/Tail", {key(0, -15), key(h, 20), key(kStep, -15)});
    return clip;
}

// The body crouches to 0.43 at 0.1 s, peaks at 1.39 at about 0.34 s and is down again at 0.65 s,
// leaving 0.1 s on the ground. The turning keys at 0.6 and 1.4 of the peak time tip it one way on
// the rise and the other on the fall. Shadow is not a child of Body, so it stays on the ground and
// merely shrinks.
std::shared_ptr<AnimationClip> jump() {
    auto clip = std::make_shared<AnimationClip>(false);
    const float top = kJump * 0.45f;
    clip->positionY("Body", {key(0, kBodyY), key(0.1f, kBodyY - 0.06f), key(top, kBodyY + 0.9f),
                             key(kJump - 0.1f, kBodyY), key(kJump, kBodyY)})
        .rotationZ("Body", {key(0, 0), key(top * 0.6f, -8), key(top * 1.4f, 6), key(kJump, 0)})
        .rotationZ("Body/LegFrontNear", {key(0, 0), key(top, -40), key(kJump, 0)})
        .rotationZ("Body/LegFrontFar", {key(0, 0), key(top, -35), key(kJump, 0)})
        .rotationZ("Body/LegBackNear", {key(0, 0), key(top, 40), key(kJump, 0)})
        .rotationZ("Body/LegBackFar", {key(0, 0), key(top, 35), key(kJump, 0)})
        .rotationZ("Body/Head/EarLeft", {key(0, 0), key(top, 30), key(kJump, 0)})
        .rotationZ("Body/Head/EarRight", {key(0, 0), key(top, -25), key(kJump, 0)})
        .scale("Shadow", {key(0, 1.0f), key(top, 0.55f), key(kJump, 1.0f)});
    return clip;
}

std::shared_ptr<AnimationClip> blink() {
    auto clip = std::make_shared<AnimationClip>(true);
    clip->active("", {{0.0f, false}, {2.8f, true}, {2.95f, false}, {3.6f, false}});
    return clip;
}

// Trot is the only state with a transition on "nhay"; the way out of Jump is its end, so a second
// trigger in mid-air does not restart the jump.
ControllerPtr pigMoves() {
    auto moves = std::make_shared<AnimatorController>();
    moves->state("Trot", trot())
        .state("Jump", jump())
        .onTrigger("Trot", "nhay", "Jump")
        .afterEnd("Jump", "Trot");
    return moves;
}

}  // namespace

Handle<Object> buildPig(Handle<Object> parent, glm::vec2 at) {
    auto pig = Object::create("heo", parent);
    pig->setLocalPosition(glm::vec3(at, 0.0f));
    auto body = Object::create("lon", pig);
    for (const Part& part : kParts) {
        // An entry without a parent path hangs directly on "lon".
        Handle<Object> above = part.parent[0] ? body->child(part.parent) : body;
        auto made = Object::create(part.name, above);
        made->setLocalPosition(glm::vec3(part.at * kPx, 0.0f));
        auto picture = made->add<SpriteRenderer>();
        picture->setSprite(Runtime::sprite(std::string("Menu/Pig/") + part.name));
        // The parts take orders 80 to 90. Legs and tail lie below Body at 86, which hides their
        // joints.
        picture->setOrder(kPigOrder + part.order);
    }
    // Built once and shared by every pig made later; the state table holds paths and no objects.
    static const ControllerPtr moves = pigMoves();
    body->add<Animator>(moves);
    static const ControllerPtr blinking = AnimatorController::single("Blink", blink());
    body->child("Body/Head/Blink")->add<Animator>(blinking);
    return pig;
}

}  // namespace qm::scenes::shell
