// The farm's templates: the crop patch that sways, the five animals as cut-out figures that bob and blink
// (small while young), and the medicine marker.

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "farm/PlantControlScript.h"
#include "scenes/farm/FarmScenes.h"
#include "ui/UiSprite.h"

namespace qm::scenes::farm {
namespace {

// Registers builders for the objects that the farm screen places on its cells: crops, animals and
// the medicine marker. Each builder assembles its pictures and then an AnimatorController whose
// state names ("stage1", "stage2" and so on) select the look for an age or a situation. The clip
// functions take only numbers, so the stages differ in size and pace, not in structure. Clip paths
// have to match the child names the builders use.
constexpr float kYoungScale = 0.68f;

Keyframe key(float at, float value) {
    return Keyframe(at, value, Interpolation::Smooth);
}

// One cycle leans from -degrees to +degrees and back, while the height swells twice, at a quarter
// and at three quarters, when the plant passes upright. sway(2.4, 1.0, 0.03) reaches +1 degree at
// 1.2 s and height 1.03 at 0.6 s and 1.8 s.
std::shared_ptr<AnimationClip> sway(float seconds, float degrees, float stretch) {
    auto clip = std::make_shared<AnimationClip>(true);
    clip->rotationZ("", {key(0, -degrees), key(seconds / 2, degrees), key(seconds, -degrees)})
        .scaleY("", {key(0, 1.0f), key(seconds / 4, 1.0f + stretch), key(seconds / 2, 1.0f),
                     key(seconds * 0.75f, 1.0f + stretch), key(seconds, 1.0f)});
    return clip;
}

void buildPlant(Object& root) {
    auto picture = root.add<UiSprite>(Runtime::sprite("Farm/Plant/wheat1"));
    picture->setSize({175, 95});
    auto moves = std::make_shared<AnimatorController>();
    // Later stages sway more slowly and further but stretch less, as suits a taller plant.
    moves->state("stage1", sway(2.4f, 1.0f, 0.03f))
        .state("stage2", sway(3.0f, 1.6f, 0.025f))
        .state("stage3", sway(3.4f, 2.2f, 0.02f));
    // All crops share the controller made for the first one, which works because nothing in it
    // depends on `root`.
    static const ControllerPtr shared = moves;
    root.add<Animator>(shared);
}

// The moves of a land animal: breathing and bobbing, a nod, and a blink every few seconds; young ones are
// smaller and livelier.
std::shared_ptr<AnimationClip> landMoves(float scale, float seconds, float blinkAt) {
    // `blinkAt + 0.15` has to stay below `seconds * 2`, the length of the clip, or the eyes would
    // not reopen within it. A grown cow has 2.8 s and blinks from 2.24 s to 2.39 s.
    auto clip = std::make_shared<AnimationClip>(true);
    const float h = seconds / 2;
    // A single key holds the size of the whole figure, so this track, not the builder, makes the
    // young ones small.
    clip->scale("", {key(0, scale)})
        .positionY("Body", {key(0, 0), key(h, 3), key(seconds, 0)})
        .scaleY("Body", {key(0, 1.0f), key(h, 1.04f), key(seconds, 1.0f)})
        .positionY("Head", {key(0, 0), key(h * 0.8f, 4), key(seconds, 0)})
        .rotationZ("Head", {key(0, -4), key(h, 5), key(seconds, -4)})
        .active("Head/Blink", {{0.0f, false}, {blinkAt, true}, {blinkAt + 0.15f, false}})
        .setLength(seconds * 2);
    return clip;
}

std::shared_ptr<AnimationClip> waterMoves(float scale, float seconds, float blinkAt) {
    // The leap takes the first 60 percent of the cycle: up from -6 to 8 at 30 percent, back down,
    // then a rest. The tail beats twice in the same time. Eyes and tail hang from "Body" here,
    // unlike on land, where the head moves separately.
    auto clip = std::make_shared<AnimationClip>(true);
    clip->scale("", {key(0, scale)})
        .positionY("Body", {key(0, -6), key(seconds * 0.3f, 8), key(seconds * 0.6f, -6), key(seconds, -6)})
        .rotationZ("Body", {key(0, 10), key(seconds * 0.3f, -8), key(seconds * 0.6f, 10), key(seconds, 10)})
        .rotationZ("Body/Tail", {key(0, -18), key(seconds * 0.25f, 18), key(seconds * 0.5f, -18),
                                 key(seconds * 0.75f, 18), key(seconds, -18)})
        .active("Body/Blink", {{0.0f, false}, {blinkAt, true}, {blinkAt + 0.15f, false}});
    return clip;
}

// Picks one of two skeletons. Swimmers have everything under the body, so it all leaps together;
// land animals have body and head side by side. A kind that is neither "fish" nor "shrimp" is
// built as a land animal.
void buildAnimal(Object& root, const std::string& kind) {
    const bool swims = kind == "fish" || kind == "shrimp";
    const std::string folder = "Farm/Animal/" + kind + "/";
    if (swims) {
        auto body = sprite(root.handle(), "Body", folder + "Body", {0, 0}, 1);
        sprite(body->objectHandle(), "Tail", folder + "Tail", {0, 0}, 0);
        sprite(body->objectHandle(), "Blink", folder + "Blink", {0, 0}, 2)->object().setActive(false);
    } else {
        sprite(root.handle(), "Body", folder + "Body", {0, 0}, 1);
        auto head = sprite(root.handle(), "Head", folder + "Head", {0, 0}, 2);
        sprite(head->objectHandle(), "Blink", folder + "Blink", {0, 0}, 3)->object().setActive(false);
    }
    // Each kind has its own pace, so that a cage of them does not move in step.
    const float pace = kind == "chicken" ? 0.7f : kind == "pig" ? 1.0f : kind == "cow" ? 1.4f : 1.6f;
    // Made anew on each call, not static as for the crop: the clips depend on `kind`, and a shared
    // controller would give every animal the pace of the first.
    auto moves = std::make_shared<AnimatorController>();
    if (swims) {
        moves->state("stage1", waterMoves(kYoungScale, pace * 1.4f, pace))
            .state("stage2", waterMoves(1.0f, pace * 1.8f, pace));
    } else {
        moves->state("stage1", landMoves(kYoungScale, pace * 0.8f, pace * 1.2f))
            .state("stage2", landMoves(1.0f, pace, pace * 1.6f));
    }
    root.add<Animator>(ControllerPtr(moves));
}

void buildMarker(Object& root) {
    sprite(root.handle(), "Bottle", "Farm/Thuoc", {0, 0}, 0);
    // "Rest" floats the bottle gently by 10 px; "Heal" shakes it by 20 degrees each way and swells
    // it to 1.2, in half a second.
    auto rest = std::make_shared<AnimationClip>(true);
    rest->positionY("Bottle", {key(0, 0), key(0.8f, 10), key(1.6f, 0)});
    auto heal = std::make_shared<AnimationClip>(true);
    heal->rotationZ("Bottle", {key(0, -20), key(0.25f, 20), key(0.5f, -20)})
        .scale("Bottle", {key(0, 1.0f), key(0.25f, 1.2f), key(0.5f, 1.0f)});
    auto moves = std::make_shared<AnimatorController>();
    moves->state("Rest", rest).state("Heal", heal);
    static const ControllerPtr shared = moves;
    root.add<Animator>(shared);
}

}  // namespace

// Defined in FarmScenery.cpp and declared here by hand, so a change to its signature must be made
// in both places.
void registerGroundTemplates();

void registerFarmTemplates() {
    // The crop template stands for the whole set: if it is present, everything below is taken as
    // registered, so a second call adds nothing.
    if (Templates::has(PlantControlScript::kPlantTemplate)) return;
    Templates::add(PlantControlScript::kPlantTemplate, buildPlant);
    for (const char* kind : {"chicken", "pig", "cow", "fish", "shrimp"})
        Templates::add(std::string(PlantControlScript::kAnimalTemplates) + kind,
                       [kind = std::string(kind)](Object& root) { buildAnimal(root, kind); });
    Templates::add(PlantControlScript::kMarkerTemplate, buildMarker);
    registerGroundTemplates();
}

}  // namespace qm::scenes::farm
