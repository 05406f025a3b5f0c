// The farm screen's overlays: the planting menu that opens over a tapped cell, the growth timer with its
// speed-up button, the effects layer with the planting effect, and the unlock popup.

#include <fmt/format.h>

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "farm/FasterButtonScript.h"
#include "farm/PlantControlScript.h"
#include "farm/PopupImproveField.h"
#include "scenes/common/Look.h"
#include "scenes/farm/FarmScenes.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::farm {
namespace {

// Builds the floating parts of the farm screen under its panel and stores each finished root in
// the PlantControlScript. buildMenus runs the four builders in turn: the planting menu and the
// timer share one overlay panel at depth 50, while the effects (150) and the popup (290) get
// panels of their own, so they draw over it. Clicks and clip events reach the scripts through
// handles that are tested at the moment of the call. Clips find their targets by object name, so
// the names given to the nodes and the paths in the clips must change together.
constexpr int kOverlayDepth = 50;
constexpr int kEffectsDepth = 150;
constexpr int kPopupDepth = 290;
constexpr glm::vec2 kMenuLift{0.0f, 95.0f};  // the menu stands above its cell, pointing down at it
constexpr glm::vec2 kTimerLift{0.0f, -70.0f};

Keyframe key(float at, float value, Interpolation how = Interpolation::Smooth) {
    return Keyframe(at, value, how);
}

// Opens by springing out of the point below it; closes by shrinking back into it.
ControllerPtr popMoves(const char* open, const char* close, const char* path, bool withEnd) {
    // Both moves overshoot: opening runs from 0 to 1.08 at 0.22 s and settles at 1.0 at 0.32 s,
    // closing swells to 1.06 at 0.08 s and reaches 0 at 0.22 s. `path` is relative to the object
    // that gets the Animator.
    auto opening = std::make_shared<AnimationClip>(false);
    opening->scale(path, {key(0, 0), key(0.22f, 1.08f), key(0.32f, 1.0f)});
    auto closing = std::make_shared<AnimationClip>(false);
    closing->scale(path, {key(0, 1.0f), key(0.08f, 1.06f), key(0.22f, 0.0f)});
    // Reports the end of the closing move, so that a listener can switch the object off once it
    // has shrunk away.
    if (withEnd) closing->endEvent("DeActive");
    auto hidden = std::make_shared<AnimationClip>(false);
    hidden->scale(path, {key(0, 0)});
    auto moves = std::make_shared<AnimatorController>();
    // Without the end event the object stays active while closed, so it needs a resting state that
    // holds the scale at 0.
    if (!withEnd) moves->state("Hidden", hidden);
    moves->state(open, opening).state(close, closing);
    return moves;
}

// Makes all kMostEntries slots up front, every one at {0, 8}. Each gets its own click handler, and
// Item_click learns which entry was tapped from the object it is passed, not from an index.
void buildMenuFrame(Handle<Object> overlay, PlantControlScript& screen) {
    auto frame = look::node(overlay, "FrameItem");
    auto body = look::node(frame, "Body", kMenuLift);
    auto back = sprite(body, "Background", "Farm/Menu/Frame", {0, 0}, 0);
    back->setType(UiSprite::Type::Sliced);
    back->setSize({488, 140});
    // The collider repeats the size of the background; if only one of them changes, the touch area
    // no longer matches the picture.
    back->objectHandle()->add<BoxCollider>(glm::vec2(488, 140));
    // The click handlers outlive this call, so they capture a handle they can test rather than the
    // `screen` reference.
    Handle<PlantControlScript> handle = screen.handleAs<PlantControlScript>();
    for (int k = 0; k < PlantControlScript::kMostEntries; ++k) {
        auto slot = sprite(body, fmt::format("Item{}", k), "Farm/Menu/Slot", {0, 8}, 2);
        auto entry = slot->objectHandle();
        auto icon = sprite(entry, "Icon", "Farm/Icon/1.wheat", {0, 6}, 3);
        icon->setSize({72, 72});
        auto price = look::node(entry, "Price", {0, -44});
        auto tag = sprite(price, "Tag", "Farm/Menu/PriceTag", {8, 0}, 4);
        tag->setSize({84, 32});
        sprite(price, "Coin", "Common/Icon/Coin", {-30, 0}, 5)->setSize({34, 34});
        auto label = look::label(price, "Label", look::Text::Counter, "0", {60, 30}, {12, 1});
        label->setFontSize(22.0f);
        label->setDepth(6);
        auto button = entry->add<Button>();
        button->onClick.add([handle, entry] {
            if (handle && entry) handle->Item_click(*entry);
        });
    }
    // The clips scale "Body", not the frame, so the animation leaves the position and scale of
    // FrameItem itself alone.
    frame->add<Animator>(popMoves("OpenKhungItem", "CloseKhungItem", "Body", false));
    screen.frameItem = frame;
}

// Builds everything under "Body" first, then moves the two parts that change with the growth, the
// fill and the time, up to the timer object.
void buildTimer(Handle<Object> overlay, PlantControlScript& screen, Handle<Object> screenObject) {
    auto timer = look::node(overlay, "FrameTimer");
    auto body = look::node(timer, "Body", kTimerLift);
    auto plaque = sprite(body, "Frame", "Farm/Timer/Frame", {0, 0}, 0);
    plaque->setType(UiSprite::Type::Sliced);
    plaque->setSize({330, 84});
    sprite(body, "Clock", "Farm/Timer/Clock", {-130, 2}, 2);
    auto track = sprite(body, "Track", "Farm/Timer/Track", {-10, -16}, 1);
    track->setSize({190, 26});
    // At 182 x 20 on a 190 x 26 track, the fill leaves a rim of the track showing even when it is
    // full.
    auto fill = sprite(body, "Fill", "Farm/Timer/Fill", {-10, -16}, 2);
    fill->setType(UiSprite::Type::Filled);
    fill->setSize({182, 20});
    fill->setFillAmount(0.3f);
    auto time = look::label(body, "Time", look::Text::Counter, "", {200, 34}, {-10, 14});
    time->setFontSize(24.0f);
    auto faster = look::iconButton(body, "Faster", "Common/Icon/Diamond", {128, 0}, 72.0f);
    auto script = faster->objectHandle()->add<FasterButtonScript>();
    script->plant = screenObject;
    Handle<FasterButtonScript> speed = script;
    faster->onClick.add([speed] {
        if (speed) speed->Clickme();
    });
    // The speed-up costs one diamond.
    auto cost = look::label(faster->objectHandle(), "Cost", look::Text::Counter, "1", {40, 30}, {22, -22});
    cost->setFontSize(22.0f);
    // The timer's parts are found by name from the timer object.
    fill->objectHandle()->setParent(timer);
    // Out of "Body" the parts lose its lift, so it is added back: -16 - 70 = -86 here and 14 - 70
    // = -56 for the time. Only y is corrected, which holds as long as kTimerLift.x is 0.
    fill->objectHandle()->setLocalPosition(glm::vec3(-10, -16 + kTimerLift.y, 0));
    time->objectHandle()->setParent(timer);
    time->objectHandle()->setLocalPosition(glm::vec3(-10, 14 + kTimerLift.y, 0));
    screen.frameTimer = timer;
}

// Builds one reusable effect: the anchor can be placed anywhere, since the clips move only its
// children and scale the anchor itself.
void buildEffects(Handle<Object> panel, PlantControlScript& screen) {
    auto effects = look::node(panel, "Effects");
    effects->add<Panel>()->setDepth(kEffectsDepth);
    auto anchor = look::node(effects, "Planting");
    auto rise = look::node(anchor, "Rise");
    sprite(rise, "Coin", "Common/Icon/Coin", {-34, 0}, 1)->setSize({36, 36});
    auto cost = look::label(rise, "Cost", look::Text::Counter, "", {100, 36}, {16, 0});
    cost->setDepth(2);
    // The clip addresses "Cost" as a direct child of the anchor. Left under "Rise" it would not be
    // found by that path, and it would also inherit the movement of "Rise".
    cost->objectHandle()->setParent(anchor);
    auto idle = std::make_shared<AnimationClip>(false);
    // Scale 0 keeps the effect out of sight while the object stays active.
    idle->scale("", {key(0, 0)});
    auto planting = std::make_shared<AnimationClip>(false);
    // Pops up within 0.25 s, holds until 1.1 s and shrinks away by 1.3 s. Coin and cost climb from
    // 20 to 90 on identical keys, so they stay side by side.
    planting->scale("", {key(0, 0.4f), key(0.15f, 1.1f), key(0.25f, 1.0f), key(1.1f, 1.0f), key(1.3f, 0.0f)})
        .positionY("Rise", {key(0, 20), key(1.2f, 90)})
        .positionY("Cost", {key(0, 20), key(1.2f, 90)});
    auto moves = std::make_shared<AnimatorController>();
    moves->state("Idle", idle).state("StartPlanting", planting);
    anchor->add<Animator>(ControllerPtr(moves));
    screen.effects = effects;
}

void buildPopup(Handle<Object> panel, PlantControlScript& screen) {
    auto holder = look::node(panel, "PopupPanel");
    holder->add<Panel>()->setDepth(kPopupDepth);
    auto popup = look::node(holder, PopupImproveField::kName);
    look::backdrop(popup, "Black");
    auto main = look::node(popup, "Main");
    look::panel(main, "Board", {520, 380});
    auto script = popup->add<PopupImproveField>();
    // The pushes fill the list in the order ribbon, question, price, Ok, Cancel (0 to 4); moving
    // one shifts the index of those after it.
    script->labelsinPopup.push_back(look::ribbon(main, "Ribbon", "IMPROVE", 400, {0, 175}));
    script->labelsinPopup.push_back(
        look::label(main, "Question", look::Text::Body, "You want to improve this?", {440, 70}, {0, 85}));
    sprite(main, "Picture", "Farm/Popup/Unlock", {-60, -10}, look::kDepthContent);
    script->labelsinPopup.push_back(
        look::label(main, "Price", look::Text::Heading, "1", {80, 50}, {70, -10}));
    sprite(main, "Diamond", "Common/Icon/Diamond", {130, -10}, look::kDepthContent)->setSize({56, 56});
    auto ok = look::button(main, "Ok", look::ButtonKind::Go, {190, 80}, {105, -125}, "Ok");
    auto cancel = look::button(main, "Cancel", look::ButtonKind::Back, {190, 80}, {-105, -125}, "Cancel");
    // Relies on look::button putting its caption in a child named "Label".
    script->labelsinPopup.push_back(ok->objectHandle()->child("Label")->get<Label>());
    script->labelsinPopup.push_back(cancel->objectHandle()->child("Label")->get<Label>());
    Handle<PopupImproveField> handle = script;
    ok->onClick.add([handle] {
        if (handle) handle->OK_Click();
    });
    cancel->onClick.add([handle] {
        if (handle) handle->Cancel_Click();
    });
    auto moves = popup->add<Animator>(popMoves("OpenPopup", "ClosePopup", "Main", true));
    // Unscaled time lets the popup open and close even while the game's time is slowed or stopped.
    moves->setUnscaledTime(true);
    // Closing ends here: the "ClosePopup" clip raises "DeActive" on its last frame, and the script
    // then takes over.
    moves->on("DeActive", [handle] {
        if (handle) handle->DeActive();
    });
    popup->setActive(false);
    // The screen receives the holder, which stays active; only the popup beneath it starts
    // switched off.
    screen.popupPanel = holder;
}

}  // namespace

// `screenObject` must already carry the PlantControlScript, because the builders write into it.
// Effects and popup hang from `panel`, not from the overlay, so that their own depths apply.
void buildMenus(Handle<Object> panel, Handle<Object> screenObject) {
    auto screen = screenObject->get<PlantControlScript>();
    auto overlay = look::node(panel, "Overlay");
    overlay->add<Panel>()->setDepth(kOverlayDepth);
    buildMenuFrame(overlay, *screen);
    buildTimer(overlay, *screen, screenObject);
    buildEffects(panel, *screen);
    buildPopup(panel, *screen);
}

}  // namespace qm::scenes::farm
