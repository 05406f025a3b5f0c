// The tutorials' templates: the speech panel with the help character, the circle and the hand that point at
// what to touch, and the tap-and-hold hint of the factory.

#include <memory>

#include "bitmaptext/Label.h"
#include "bitmaptext/New1FontRead.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "frame/HandTapHelpController.h"
#include "frame/HelpGirlController.h"
#include "frame/HelpPointer.h"
#include "frame/PanelHelpController.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::frame {
namespace {

using Smooth = Keyframe;

// The character stands in the lower corner of her side; her bubble speaks towards the middle.
constexpr glm::vec2 kGirlSize{200, 300};
constexpr float kGirlX = 548.0f;
constexpr float kGirlY = -346.0f;
// The slide-in starts here, 312 units further out than the resting place at 548; the left side
// uses the same figures negated.
constexpr float kGirlOffscreenX = 860.0f;
constexpr glm::vec2 kBubbleSize{500, 150};
// The layout is built for the character on the right, so the bubble takes the negated mirrored
// place and the two sides stay symmetric about the middle.
constexpr float kBubbleX = -PanelHelpController::kMirroredBubbleX;
// The line sits in the bubble's body, away from its tail.
constexpr float kLineShift = -20.0f;
// The 420 wide box in the 500 wide bubble would leave 40 on each side; the shift of -20 makes that
// 20 on the left and 60 on the right.
constexpr glm::vec2 kLineBox{420, 96};
constexpr float kSlideSeconds = 0.45f;
// The words of the tap-and-hold hint above the hand, in world units.
constexpr float kHoldWordsRise = 1.2f;
constexpr float kBubbleInSeconds = 0.6f;
constexpr float kTalkSeconds = 1.2f;
constexpr float kIdleSeconds = 3.2f;
// The little arrow sits in the bubble's lower corner and nods towards the tail.
constexpr glm::vec2 kNextAt{kLineBox.x / 2 - 30, -kLineBox.y / 2 + 4};

// The girl's parts share one picture frame; each turns about its own joint.
Handle<UiSprite> part(Handle<Object> parent, const char* name, const char* sprite, glm::vec2 at, int depth) {
    auto made = look::picture(parent, name, std::string("Help/Guide/") + sprite, kGirlSize, at, depth);
    // Rotation keys turn a part about its pivot, so the pivot stored with the sprite is copied to
    // the widget; with another one the head and arm would swing away from the body.
    made->setPivot(made->sprite()->pivot);
    return made;
}

// The controller is built on the first call and then shared by each girl made later, so a change
// to it after that reaches them all. Its track paths are relative to the object "Girl".
ControllerPtr girlStates() {
    static ControllerPtr states = [] {
        // Besides breathing and blinking, this clip keys the arm to 0 and the mouth to closed,
        // which clears any pose that talking left behind. The blink lasts from 2.6 to 2.75 s,
        // inside the 3.2 s length, and the first and last keys agree so that the repeat shows no
        // jump.
        auto idle = std::make_shared<AnimationClip>(true);
        idle->scaleY("Body", {{0.0f, 1.0f},
                              {kIdleSeconds / 2, 1.02f, Interpolation::Smooth},
                              {kIdleSeconds, 1.0f, Interpolation::Smooth}})
            .rotationZ("Head", {{0.0f, 0.0f},
                                {kIdleSeconds / 2, 2.0f, Interpolation::Smooth},
                                {kIdleSeconds, 0.0f, Interpolation::Smooth}})
            .rotationZ("Arm", {{0.0f, 0.0f}})
            .active("Head/Blink", {{0.0f, false}, {2.6f, true}, {2.75f, false}})
            .active("Head/Mouth", {{0.0f, false}})
            .setLength(kIdleSeconds);
        // Played through once. The last mouth key closes it at 0.85 s, so the gesture runs out in
        // silence until 1.2 s. Blink is keyed off at the start because talking may begin while the
        // idle clip has the eyes shut.
        auto talk = std::make_shared<AnimationClip>();
        talk->rotationZ("Head", {{0.0f, 0.0f},
                                 {0.3f, -5.0f, Interpolation::Smooth},
                                 {0.7f, 4.0f, Interpolation::Smooth},
                                 {kTalkSeconds, 0.0f, Interpolation::Smooth}})
            .rotationZ("Arm", {{0.0f, 0.0f},
                               {0.2f, 18.0f, Interpolation::Smooth},
                               {0.45f, -6.0f},
                               {0.7f, 18.0f, Interpolation::Smooth},
                               {kTalkSeconds, 0.0f, Interpolation::Smooth}})
            .active(
                "Head/Mouth",
                {{0.0f, true}, {0.16f, false}, {0.3f, true}, {0.5f, false}, {0.62f, true}, {0.85f, false}})
            .active("Head/Blink", {{0.0f, false}})
            .setLength(kTalkSeconds);
        auto made = std::make_shared<AnimatorController>();
        made->state("idle", idle)
            .state(HelpGirlController::kTalk, talk)
            .afterEnd(HelpGirlController::kTalk, "idle");
        return ControllerPtr(made);
    }();
    return states;
}

// The slide-in from each side: the character walks in (facing her bubble), then the bubble fades in; at the
// end she starts talking. Once shown, the little arrow in the bubble nods: tap to go on.
ControllerPtr panelStates() {
    static ControllerPtr states = [] {
        // The sign `side` is 1 for the right and -1 for the left. With 1 she runs from 860 past
        // her place to 534 at 0.45 s and settles at 548 at 0.55 s, flipped by scaleX -1; with -1
        // the positions are negated and the scale is 1. The bubble and the line stay invisible
        // until 0.27 s and are opaque at 0.6 s. Their positions are not keyed here.
        auto slide = [](float side) {
            auto clip = std::make_shared<AnimationClip>();
            clip->positionX("Girl", {{0.0f, side * kGirlOffscreenX},
                                     {kSlideSeconds, side * (kGirlX - 14.0f), Interpolation::Smooth},
                                     {kSlideSeconds + 0.1f, side * kGirlX, Interpolation::Smooth}})
                .scaleX("Girl", {{0.0f, -side}})
                .alpha<UiSprite>("Bubble",
                                 {{0.0f, 0.0f}, {kSlideSeconds * 0.6f, 0.0f}, {kBubbleInSeconds, 1.0f}})
                .alpha<Label>("Line", {{0.0f, 0.0f}, {kSlideSeconds * 0.6f, 0.0f}, {kBubbleInSeconds, 1.0f}})
                .endEvent("CompleteAnimation");
            return clip;
        };
        // The arrow swings between x 180 and 186 in 0.8 s. The path works only while "Next" is a
        // child of "Line".
        auto shown = std::make_shared<AnimationClip>(true);
        shown->positionX("Line/Next", {{0.0f, kNextAt.x},
                                       {0.4f, kNextAt.x + 6.0f, Interpolation::Smooth},
                                       {0.8f, kNextAt.x, Interpolation::Smooth}});
        // Either slide leads into the same "Shown" state, so the arrow starts nodding whichever
        // side she came from.
        auto made = std::make_shared<AnimatorController>();
        made->state(PanelHelpController::kRightToLeft, slide(1.0f))
            .state(PanelHelpController::kLeftToRight, slide(-1.0f))
            .state("Shown", shown)
            .afterEnd(PanelHelpController::kRightToLeft, "Shown")
            .afterEnd(PanelHelpController::kLeftToRight, "Shown");
        return ControllerPtr(made);
    }();
    return states;
}

// Makes a widget advance the speech when tapped. The collider covers 90 percent of the size, 450
// by 135 for the bubble, so taps right at the picture's edge do not count. The click does nothing
// once the controller is gone.
void tapArea(Handle<Widget> widget, Handle<PanelHelpController> self) {
    widget->object().add<BoxCollider>(widget->size() * 0.9f);
    auto button = widget->object().add<Button>();
    button->setTarget(widget);
    button->onClick.add([self] {
        if (self) self->BtnNext_Click();
    });
}

// The names given to the children here are the paths used by the clips of girlStates() and
// panelStates(); renaming or moving a child means changing its tracks too. The controller is added
// before the tap areas, because their handlers capture its handle.
void buildPanelHelp(Object& root) {
    root.setLayer(Camera::kUiLayer);
    root.add<Panel>()->setDepth(HelpPointer::kSpeechDepth);
    auto self = root.add<PanelHelpController>();
    auto girl = look::node(root.handle(), "Girl", {kGirlX, kGirlY});
    girl->add<HelpGirlController>();
    auto body = part(girl, "Body", "Body", {0, 0}, look::kDepthContent);
    part(girl, "Arm", "Arm", {26.6f, 111.6f}, look::kDepthContent + 1);
    auto head = part(girl, "Head", "Head", {0, 129}, look::kDepthContent + 2);
    // Mouth and blink hang under the head so that they turn with it. Both start hidden, and the
    // girl's clips switch them.
    part(head->objectHandle(), "Mouth", "Mouth", {0, 0}, look::kDepthContent + 3)->object().setActive(false);
    part(head->objectHandle(), "Blink", "Blink", {0, 0}, look::kDepthContent + 3)->object().setActive(false);
    // She has an animator of her own, apart from the panel's on the root, so her idle and talk
    // states run independently of the slide.
    girl->add<Animator>(girlStates());

    self->backGroundLabel = look::picture(root.handle(), "Bubble", "Help/Guide/Bubble", kBubbleSize,
                                          {kBubbleX, PanelHelpController::kBubbleY}, look::kDepthPanel);
    // The line is a sibling of the bubble, not its child. That is why the slide clip fades it with
    // a separate track and why its place repeats the bubble's position plus an offset.
    self->label = look::label(root.handle(), "Line", look::Text::Body, "", kLineBox,
                              {kBubbleX + kLineShift, PanelHelpController::kBubbleY + 4});
    look::picture(self->label->objectHandle(), "Next", "Help/Guide/Next", {30, 30}, kNextAt,
                  look::kDepthText + 1);
    // Bubble and body both lead to the same handler; the arrow itself takes no taps.
    tapArea(self->backGroundLabel, self);
    tapArea(body, self);

    auto motion = root.add<Animator>(panelStates());
    // The name has to equal the end event of the slide clips. "Shown" has no such event, so the
    // controller is told once per slide-in.
    motion->on("CompleteAnimation", [self] {
        if (self) self->CompleteAnimation();
    });
}

// Makes a child with a world sprite and returns its renderer by reference, so that a caller can
// chain the drawing order onto the call.
SpriteRenderer& pointerSprite(Handle<Object> parent, const char* name, const char* sprite) {
    auto made = Object::create(name, parent);
    return *made->add<SpriteRenderer>(Runtime::sprite(std::string("Help/Guide/") + sprite));
}

void buildCircleHelp(Object& root) {
    root.add<HelpPointer>();
    pointerSprite(root.handle(), "CircleHelp", "Circle");
    // The pulse scales the child from 0.92 to 1.05 and back in 0.9 s, leaving the root's own
    // position and scale untouched by the animation.
    auto pulse = std::make_shared<AnimationClip>(true);
    pulse->scale(
        "CircleHelp",
        {{0.0f, 0.92f}, {0.45f, 1.05f, Interpolation::Smooth}, {0.9f, 0.92f, Interpolation::Smooth}});
    root.add<Animator>(AnimatorController::single("Pulse", pulse));
}

// The hand's fingertip is its pivot: it rises to touch the spot and drops back.
void buildHandHelp(Object& root) {
    root.add<HelpPointer>();
    pointerSprite(root.handle(), "hand", "Hand");
    // The hand reaches the spot at 0.35 s and rests there until 0.5 s. The dip to scale 0.9 at
    // 0.42 s falls inside that rest and reads as the press.
    auto tap = std::make_shared<AnimationClip>(true);
    tap->positionY("hand", {{0.0f, -0.22f},
                            {0.35f, 0.0f, Interpolation::Smooth},
                            {0.5f, 0.0f},
                            {0.9f, -0.22f, Interpolation::Smooth}})
        .scale("hand", {{0.0f, 1.0f}, {0.35f, 1.0f}, {0.42f, 0.9f}, {0.5f, 1.0f}});
    root.add<Animator>(AnimatorController::single("Tap", tap));
}

// The hand presses and stays down while a ring fills around the fingertip: hold, do not just tap.
void buildHandTapHelp(Object& root) {
    auto self = root.add<HandTapHelpController>();
    // The ring gets the lower order and the hand the next one, so the hand is drawn over the ring
    // that fills around it.
    pointerSprite(root.handle(), "Hold", "Hold").setOrder(HelpPointer::kWorldOrder);
    pointerSprite(root.handle(), "hand", "Hand").setOrder(HelpPointer::kWorldOrder + 1);
    auto words = Object::create("Label", root.handle());
    // Clear of the top of what the hand holds: a machine's card is taller than a product's bubble.
    words->setLocalPosition({0.0f, kHoldWordsRise, 0.0f});
    // Equals the first "Label" key of the clip below, so the words do not change size when the
    // animation starts.
    words->setLocalScale({0.8f, 0.8f, 1.0f});
    self->tapAndHoldLabel = words->add<Tolvan::Label>();
    words->add<Tolvan::New1FontRead>();
    // One round lasts 1.8 s: the hand lands at 0.3 s, the ring grows from 0.3 to 1.1 until 1.5 s
    // and vanishes by 1.6 s, and the hand drops back at the end. The words swell to 0.88 just
    // after the touch, which draws the eye to them as the hold begins.
    auto hold = std::make_shared<AnimationClip>(true);
    hold->positionY("hand", {{0.0f, -0.25f},
                             {0.3f, 0.0f, Interpolation::Smooth},
                             {1.5f, 0.0f},
                             {1.8f, -0.25f, Interpolation::Smooth}})
        .scale("Hold", {{0.0f, 0.0f}, {0.3f, 0.3f}, {1.5f, 1.1f, Interpolation::Smooth}, {1.6f, 0.0f}})
        .scale("Label", {{0.0f, 0.8f},
                         {0.3f, 0.8f},
                         {0.5f, 0.88f, Interpolation::Smooth},
                         {0.7f, 0.8f, Interpolation::Smooth}})
        .setLength(1.8f);
    root.add<Animator>(AnimatorController::single("Hold", hold));
}

}  // namespace

// Has no check for repeated calls of its own; registerFrameTemplates() returns early once the HUD
// template exists and so gets here just once.
void registerHelpTemplates() {
    Templates::add(kPanelHelpTemplate, buildPanelHelp);
    Templates::add(kCircleHelpTemplate, buildCircleHelp);
    Templates::add(kHandHelpTemplate, buildHandHelp);
    Templates::add(kHandTapHelpTemplate, buildHandTapHelp);
}

}  // namespace qm::scenes::frame
