// The machine templates, one per type: the machine's picture on the child "Body" (which rocks alone, so that
// the rings and popups under the machine stay still), its states at every level (idle: a slow breath and a
// blinking lamp; working: rocking and steam; broken: slumped, grey, smoking) and its tap area.

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "scenes/factory/FactoryScenes.h"

namespace qm::scenes::factory {
namespace {

constexpr int kLevels = 4;
constexpr glm::vec2 kTapArea{1.4f, 1.4f};
constexpr glm::vec2 kTapCentre{0.0f, 0.65f};
constexpr glm::vec4 kBrokenTint{0.62f, 0.6f, 0.6f, 1.0f};
constexpr glm::vec4 kWhole{1.0f, 1.0f, 1.0f, 1.0f};

std::string picture(int type, int level) {
    return "Factory/Machine/Type" + std::to_string(type) + "/Level" + std::to_string(level);
}

// Puffs that rise, grow and fade in turn above the machine.
AnimationClip& puffs(AnimationClip& clip, const char* cloud, float seconds) {
    for (int i = 0; i < 3; ++i) {
        const std::string path = std::string(cloud) + "/" + std::to_string(i);
        const float start = seconds * static_cast<float>(i) / 3.0f;
        clip.positionY(path, {Keyframe(0.0f, 1.3f), Keyframe(start, 1.3f, Interpolation::Step),
                              Keyframe(start + seconds * 0.9f, 2.3f)});
        clip.scale(path, {Keyframe(0.0f, 0.0f), Keyframe(start, 0.6f, Interpolation::Step),
                          Keyframe(start + seconds * 0.9f, 1.7f)});
        clip.alpha<SpriteRenderer>(path, {Keyframe(0.0f, 0.0f), Keyframe(start, 0.9f, Interpolation::Step),
                                          Keyframe(start + seconds * 0.9f, 0.0f)});
    }
    return clip;
}

ControllerPtr controllerOf(int type) {
    auto machine = std::make_shared<AnimatorController>();
    for (int level = 1; level <= kLevels; ++level) {
        const SpritePtr body = Runtime::sprite(picture(type, level));
        const std::string name = "may" + std::to_string(level);
        auto idle = std::make_shared<AnimationClip>(true);
        idle->sprite<SpriteRenderer>("Body", {{0.0f, body}})
            .color<SpriteRenderer>("Body", {Keyframe(0.0f, kWhole)})
            .scaleY("Body", {Keyframe(0.0f, 1.0f, Interpolation::Smooth),
                             Keyframe(1.2f, 1.015f, Interpolation::Smooth), Keyframe(2.4f, 1.0f)})
            .rotationZ("Body", {Keyframe(0.0f, 0.0f)})
            .active("Steam", {{0.0f, false}})
            .active("Smoke", {{0.0f, false}})
            .active("Lamp", {{0.0f, true}, {1.0f, false}, {1.2f, true}})
            .setLength(2.4f);
        auto working = std::make_shared<AnimationClip>(true);
        working->sprite<SpriteRenderer>("Body", {{0.0f, body}})
            .color<SpriteRenderer>("Body", {Keyframe(0.0f, kWhole)})
            .rotationZ("Body", {Keyframe(0.0f, -1.5f), Keyframe(0.1f, 1.5f), Keyframe(0.2f, -1.5f)})
            .scaleY("Body", {Keyframe(0.0f, 1.0f), Keyframe(0.1f, 0.97f), Keyframe(0.2f, 1.0f)})
            .active("Steam", {{0.0f, true}})
            .active("Smoke", {{0.0f, false}})
            .active("Lamp", {{0.0f, true}})
            .setLength(1.2f);
        puffs(*working, "Steam", 1.2f);
        auto broken = std::make_shared<AnimationClip>(true);
        broken->sprite<SpriteRenderer>("Body", {{0.0f, body}})
            .color<SpriteRenderer>("Body", {Keyframe(0.0f, kBrokenTint)})
            .rotationZ("Body", {Keyframe(0.0f, 4.0f), Keyframe(0.9f, 4.0f), Keyframe(1.0f, 2.5f),
                                Keyframe(1.1f, 4.0f)})
            .scaleY("Body", {Keyframe(0.0f, 0.95f)})
            .active("Steam", {{0.0f, false}})
            .active("Smoke", {{0.0f, true}})
            .active("Lamp", {{0.0f, false}})
            .setLength(1.8f);
        puffs(*broken, "Smoke", 1.8f);
        machine->state(name + "_idle", idle).state(name + "_working", working).state(name + "_i", broken);
    }
    return machine;
}

void clouds(Handle<Object> machine, const char* name, const char* picture) {
    auto group = Object::create(name, machine);
    group->setActive(false);
    for (int i = 0; i < 3; ++i)
        sprite(group, std::to_string(i), picture, {0.25f * static_cast<float>(i - 1), 1.3f}, "Default", 2);
}

void buildMachine(Object& root, int type, const ControllerPtr& states) {
    auto self = root.handle();
    sprite(self, "Body", picture(type, 1), {0.0f, 0.0f}, "Default", 0);
    clouds(self, "Steam", "Factory/Machine/Steam");
    clouds(self, "Smoke", "Factory/Machine/Smoke");
    sprite(self, "Lamp", "Factory/Machine/Spark", {-0.52f, 0.95f}, "Default", 1);
    // An empty renderer on the machine itself carries the machine's sorting layer: a press on the machine
    // then reaches it rather than the slot under it, also when the slot was built after it (a later visit).
    root.add<SpriteRenderer>();
    root.add<BoxCollider>(kTapArea, kTapCentre);
    root.add<Animator>(states);
    root.add<MachineController>();
}

// The machines of a type share one animation while any stands, and no longer: its pictures would keep the
// factory's page in memory after the factory has gone.
ControllerPtr sharedStates(int type) {
    static std::weak_ptr<const AnimatorController> states[FactoryScenesController::kMachineTypes + 1];
    ControllerPtr shared = states[type].lock();
    if (!shared) states[type] = shared = controllerOf(type);
    return shared;
}

}  // namespace

void registerMachineTemplates() {
    for (int type = 1; type <= FactoryScenesController::kMachineTypes; ++type) {
        Templates::add(FactoryScenesController::kMachineTemplate + std::to_string(type),
                       [type](Object& root) { buildMachine(root, type, sharedStates(type)); });
    }
}

}  // namespace qm::scenes::factory
