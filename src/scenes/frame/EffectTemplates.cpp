// The templates of the reward effects, placed by the code that reports a gain.

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "frame/AddValueScript.h"
#include "frame/DiamondEffect.h"
#include "frame/DiamondEffectScript.h"
#include "frame/HarvestPlantScript.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::frame {
namespace {

using look::Text;

// Builds the short-lived objects that show a gain or a loss, each on the UI layer with its script
// on the root. Where a clip drives the effect, its end event "Destroy" is passed on to the script,
// so the object lasts exactly as long as its movement. Texts start empty, for the script or the
// placing code to fill.
constexpr float kFloatSeconds = 1.2f;
constexpr float kFallSeconds = 1.6f;

// The script is added last, when "Count" and "Icon" already exist beneath the root.
void buildDiamondLabel(Object& root) {
    root.setLayer(Camera::kUiLayer);
    auto count = look::label(root.handle(), "Count", Text::Counter, "", {120, 44}, {14, 0});
    count->setFontSize(34.0f);
    look::picture(root.handle(), "Icon", "Common/Icon/Diamond", {40, 40}, {-46, 0}, look::kDepthText);
    root.add<DiamondEffect>();
}

void buildDiamondFall(Object& root) {
    root.setLayer(Camera::kUiLayer);
    auto self = root.add<DiamondEffectScript>();
    self->Label = look::label(root.handle(), "Label", Text::Counter, "", {120, 44}, {0, 40});
    ParticleSystem::Settings rain;
    rain.sprite = Runtime::sprite("Frame/Effects/Sparkle");
    // A rate of 0 with a burst of 18 and no loop throws all the sparkles out at once.
    rain.rate = 0.0f;
    rain.burst = 18;
    rain.loop = false;
    // The longest life, 1.3 s, stays under kFallSeconds (1.6 s), so the sparkles fade before the
    // object is destroyed. Raise one and the other has to follow.
    rain.lifetime = {0.8f, 1.3f};
    rain.speed = {120.0f, 260.0f};
    // The directions spread 30 degrees to each side of straight up; gravity then pulls the
    // sparkles down again.
    rain.direction = {60.0f, 120.0f};
    rain.gravity = {0.0f, -520.0f};
    rain.size = {1.2f, 0.5f};
    look::node(root.handle(), "Particles")->add<ParticleSystem>(rain);
    auto clip = std::make_shared<AnimationClip>();
    // Starts at 40, where the label was placed, and rises 50 px over the object's life.
    clip->positionY("Label", {{0.0f, 40.0f}, {kFallSeconds, 90.0f, Interpolation::Smooth}})
        .endEvent("Destroy");
    auto motion = root.add<Animator>(AnimatorController::single("Fall", clip));
    motion->on("Destroy", [self] { self->Destroy(); });
}

void buildFlyingIcon(Object& root) {
    root.setLayer(Camera::kUiLayer);
    auto icon = root.add<UiSprite>(Runtime::sprite("Frame/Effects/vang"));
    icon->setSize({40, 40});
    // Ten steps above the text depth, so the icon flies over labels drawn at that depth.
    icon->setDepth(look::kDepthText + 10);
    root.add<HarvestPlantScript>();
}

void buildAddValue(Object& root) {
    root.setLayer(Camera::kUiLayer);
    auto self = root.add<AddValueScript>();
    // The clips move the body, so the object itself stays where its maker put it.
    auto body = look::node(root.handle(), "Body");
    self->texture = look::picture(body, "Icon", "Frame/Effects/vang", {44, 44}, {-40, 0}, look::kDepthText);
    // The words a step above the icon, which they never cover: when several values rise at once (a shop's
    // three counters paying together) their icons draw together and then their words, not turn by turn.
    self->labels[0] = look::label(body, "Value", Text::Counter, "", {120, 40}, {30, 0});
    self->labels[1] = look::label(body, "Plain", Text::Counter, "", {160, 40}, {0, 0});
    for (const auto& words : self->labels) words->setDepth(look::kDepthText + 1);
    // Gains rise by 70 px and losses sink by 70 px in the same 1.2 s; the state name, "AddValue"
    // or "SubValue", chooses between them.
    auto rise = std::make_shared<AnimationClip>();
    rise->positionY("Body", {{0.0f, 0.0f}, {kFloatSeconds, 70.0f, Interpolation::Smooth}})
        .endEvent("Destroy");
    auto sink = std::make_shared<AnimationClip>();
    sink->positionY("Body", {{0.0f, 0.0f}, {kFloatSeconds, -70.0f, Interpolation::Smooth}})
        .endEvent("Destroy");
    auto controller = std::make_shared<AnimatorController>();
    controller->state("AddValue", rise).state("SubValue", sink);
    auto motion = root.add<Animator>(controller);
    // Both clips raise the same event, so one handler ends the object whichever way it moved.
    motion->on("Destroy", [self] { self->Destroy(); });
}

}  // namespace

void registerEffectTemplates() {
    Templates::add(kDiamondLabelTemplate, buildDiamondLabel);
    Templates::add(kDiamondFallTemplate, buildDiamondFall);
    Templates::add(kFlyingIconTemplate, buildFlyingIcon);
    Templates::add(kAddValueTemplate, buildAddValue);
}

}  // namespace qm::scenes::frame
