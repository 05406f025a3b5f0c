/*
 * Builds the parts that the town's popups and map share. A popup starts in popupFrame, which hangs
 * everything visible under one "Body" node, because the clips of popupMotion scale the child of
 * that name. Closing takes two steps: the corner button runs onClose, and the end of the closing
 * clip raises "Closed", which runs onClosed. fitPopupHeight later finds the frame's parts by their
 * node names, so the names given in popupFrame must stay in step with it. The timer badge and the
 * street props stand apart from this.
 */
#include "scenes/town/TownLook.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::town {
namespace {

// With these values the opening swells to 1.08 of full size at 0.245 s (0.7 of 0.35) and settles
// to 1 at 0.35 s.
constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.25f;
constexpr float kOvershoot = 1.08f;

// The sprite name serves as the node's name and as the file name under Town/Prop/. Several props
// share a name, such as "Lamp", so a name does not identify one node.
struct Prop {
    const char* sprite;
    glm::vec2 at;
    glm::vec2 size;
    bool inFront;  // stands before a building's foot, so it is drawn over it
};

// Sorted from the back of the map to the front, so that props of one depth overlap as they stand.
constexpr Prop kProps[] = {
    {"TreePine", {20, 384}, {68, 105}, false},     {"TreeFruit", {-280, 354}, {82, 102}, false},
    {"TreeRound", {220, 354}, {82, 102}, false},   {"TreePoplar", {-100, 336}, {48, 102}, false},
    {"Lamp", {136, 309}, {32, 80}, false},         {"TreeRound", {-135, 294}, {82, 102}, false},
    {"TreePine", {-185, 258}, {68, 105}, false},   {"Bush", {-210, 169}, {56, 38}, false},
    {"Lamp", {-255, 163}, {32, 80}, false},        {"TreePoplar", {426, 156}, {48, 102}, false},
    {"TreeBlossom", {500, 156}, {82, 102}, false}, {"FlowerBed", {-490, 120}, {65, 50}, false},
    {"Lamp", {-372, 109}, {32, 80}, false},        {"TreeRound", {590, 116}, {82, 102}, false},
    {"HedgeLeft", {190, 83}, {77, 56}, true},      {"TreeBlossom", {-340, 106}, {82, 102}, false},
    {"FlowerBed", {120, 62}, {65, 50}, true},      {"Bench", {230, 57}, {54, 44}, true},
    {"BushFlower", {510, 54}, {56, 38}, false},    {"Lamp", {72, 73}, {32, 80}, true},
    {"TreePine", {610, 8}, {68, 105}, false},      {"BushFlower", {-330, -46}, {56, 38}, false},
    {"Lamp", {-100, -25}, {32, 80}, true},         {"Hydrant", {-34, -48}, {26, 35}, true},
    {"FenceRight", {-520, -87}, {72, 56}, true},   {"Lamp", {260, -83}, {32, 80}, true},
    {"TreePoplar", {200, -94}, {48, 102}, true},   {"StallBlue", {530, -128}, {94, 94}, false},
    {"Cart", {595, -179}, {72, 52}, false},        {"Bush", {-315, -186}, {56, 38}, true},
    {"HedgeRight", {180, -177}, {77, 56}, true},   {"TreeRound", {-80, -174}, {82, 102}, true},
    {"Mailbox", {160, -261}, {33, 48}, true},      {"TreePine", {265, -292}, {68, 105}, true},
    {"TreeRound", {620, -299}, {82, 102}, false},
};

}  // namespace

// Makes new clips and a new controller at each call, since the name of the closing state differs
// between popups.
ControllerPtr popupMotion(const std::string& closing) {
    auto open = std::make_shared<AnimationClip>();
    open->scale("Body", {{0.0f, 0.0f},
                         {kOpenSeconds * 0.7f, kOvershoot, Interpolation::Smooth},
                         {kOpenSeconds, 1.0f, Interpolation::Smooth}});
    auto close = std::make_shared<AnimationClip>();
    // Starts at scale 1, where the opening ends. The event name has to match the one popupFrame
    // listens for, or onClosed would not run.
    close->scale("Body", {{0.0f, 1.0f}, {kCloseSeconds, 0.0f, Interpolation::Smooth}}).endEvent("Closed");
    auto controller = std::make_shared<AnimatorController>();
    controller->state("Visible", open).state(closing, close);
    return controller;
}

// Returns handles to the parts that change. The time is blank and the diamond button has no
// handler yet; both are left to the caller.
TimerBadge timerBadge(Object& root, const std::string& fasterName) {
    TimerBadge parts;
    auto badge =
        look::picture(root.handle(), "Badge", "Town/Timer/Badge", {230, 84}, {0, 0}, look::kDepthPanel);
    parts.badge = badge->objectHandle();
    look::picture(parts.badge, "Clock", "Town/Timer/Clock", {52, 52}, {-86, 4}, look::kDepthContent);
    parts.timeLeft = look::label(parts.badge, "Label", look::Text::Counter, "", {130, 36}, {-2, 14});
    auto bar = look::picture(parts.badge, "Bar", "Common/Ui/ProgressFrame", {118, 16}, {-2, -18},
                             look::kDepthContent);
    parts.fill = look::picture(bar->objectHandle(), "Fill", "Common/Ui/ProgressFillGold", {110, 10}, {-55, 0},
                               look::kDepthContent + 1);
    // With the pivot on the left edge, x = -55 places that edge there and the 110 wide fill ends
    // at 55, which leaves 4 on either side inside the 118 wide frame.
    parts.fill->setPivot({0.0f, 0.5f});
    parts.fill->setType(UiSprite::Type::Filled);
    parts.faster = look::iconButton(parts.badge, fasterName, "Common/Icon/Diamond", {86, 0}, 58.0f);
    return parts;
}

void streetProps(Handle<Object> map) {
    auto group = look::node(map, "Props");
    for (const Prop& prop : kProps) {
        // Back props lie above the ground (+0) and the decoration regions (+2) of the backdrop
        // band. Front props lie 2 above the buildings, which are drawn at kDepthContent.
        const int depth = prop.inFront ? look::kDepthContent + 2 : look::kDepthBackdrop + 4;
        look::picture(group, prop.sprite, std::string("Town/Prop/") + prop.sprite, prop.size, prop.at, depth);
    }
}

// Does nothing for an empty body and skips a part that is not found. Only the frame is adjusted:
// whatever else lies in the body keeps its place and must be moved by the caller, as the
// supermarket does with its tiles.
void fitPopupHeight(Handle<Object> body, float height) {
    if (!body) return;
    if (auto panel = body->child("Panel")) {
        auto paper = panel->get<UiSprite>();
        if (paper) paper->setSize({paper->size().x, height});
    }
    auto moveTo = [&body](const char* name, float y) {
        if (auto part = body->child(name)) {
            const glm::vec3 at = part->localPosition();
            part->setLocalPosition({at.x, y, at.z});
        }
    };
    // The offsets 6 and 18 repeat those in popupFrame and must change with them. A height of 420
    // puts the ribbon at y = 204 and the close button at 192.
    moveTo("Ribbon", height / 2.0f - 6.0f);
    moveTo("Close", height / 2.0f - 18.0f);
}

PopupFrame popupFrame(Object& root, glm::vec2 size, const std::string& closing, std::function<void()> onClose,
                      std::function<void()> onClosed, int depth) {
    root.add<Panel>()->setDepth(depth);
    PopupFrame made;
    made.body = look::node(root.handle(), "Body");
    look::backdrop(made.body, "Backdrop");
    look::panel(made.body, "Panel", size);
    made.title = look::ribbon(made.body, "Ribbon", "", size.x * 0.75f, {0.0f, size.y / 2.0f - 6.0f});
    // The centre lies 18 inside the corner and the button is 64 wide, so it overhangs the panel by
    // 14 at the top and the right.
    auto close = look::button(made.body, "Close", look::ButtonKind::Close, {64, 64},
                              {size.x / 2.0f - 18.0f, size.y / 2.0f - 18.0f});
    // The press only runs the callback. Nothing here starts the closing motion, so that is up to
    // onClose.
    close->onClick.add(std::move(onClose));
    made.motion = root.add<Animator>(popupMotion(closing));
    // Unscaled time keeps the popup opening and closing even while the game's time scale is zero.
    made.motion->setUnscaledTime(true);
    made.motion->on("Closed", std::move(onClosed));
    return made;
}

}  // namespace qm::scenes::town
