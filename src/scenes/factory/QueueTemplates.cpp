// The queue popup of a machine at each level (5, 7, 9 and 11 places), its name and time-left labels, the
// finish-now button, the note bubble and the falling diamond.
//
// The popup's origin is half a unit above the machine's foot, and its three parts are placed at fixed points
// from it by the machine; each template draws its visible part where it belongs on the paper panel below the
// machine.

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/ButtonInPopupController.h"
#include "factory/ButtonPayController.h"
#include "factory/DiamondController.h"
#include "factory/FullQueuController.h"
#include "factory/MachineController.h"
#include "factory/NameMachineController.h"
#include "factory/ProductQueueController.h"
#include "factory/TimeLeftMachineController.h"
#include "scenes/common/Look.h"
#include "scenes/factory/FactoryScenes.h"
#include "ui/Label.h"

namespace qm::scenes::factory {
namespace {

constexpr int kLevels = 4;
constexpr int kPerRow = 6;
// A place is a 35 px tray with its word under it while free; each word has a place's width of its own, and
// two rows still end above the screen's bottom edge at the lowest slot.
constexpr float kPlaceStep = 0.74f;
constexpr float kPanelTop = -0.62f;  // from the popup's origin, just under the machine's foot
constexpr float kHeader = 0.4f;
constexpr float kRowStep = 0.64f;
constexpr float kPanelWidth = 4.7f;
constexpr float kPlaceScale = 0.46f;
constexpr float kIconScale = 0.42f;
// The free place's word is in the game's font as on any paper, sized in px: a px is a hundredth of a unit
// here.
constexpr float kWordBelow = -0.3f;
constexpr float kPxToUnits = 0.01f;
constexpr glm::vec2 kWordBox{70.0f, 24.0f};
constexpr float kWordSize = 20.0f;
constexpr float kPanelFoot = 0.1f;
constexpr float kOpenSeconds = 0.2f;
// Where the parts' visible pieces lie, from the parts' own origins (see MachineController's offsets).
// The name sits left and the time right in the panel's header, the finish-now button beside the panel.
constexpr glm::vec2 kNameFromPart{-1.2f, -0.78f};
constexpr glm::vec2 kTimeFromPart{1.9f, -0.28f};
constexpr glm::vec2 kPayFromPart{2.75f, -1.25f};

ControllerPtr popupStates() {
    static ControllerPtr states = [] {
        auto open = std::make_shared<AnimationClip>();
        open->scale("Panel", {Keyframe(0.0f, 0.3f, Interpolation::Smooth), Keyframe(kOpenSeconds, 1.0f)});
        auto shown = std::make_shared<AnimationClip>(true);
        shown->scale("Panel", {Keyframe(0.0f, 1.0f)}).setLength(1.0f);
        auto collapse = std::make_shared<AnimationClip>();
        collapse->scale("Panel", {Keyframe(0.0f, 1.0f), Keyframe(kOpenSeconds, 0.0f)}).endEvent("Destroy");
        auto made = std::make_shared<AnimatorController>();
        made->state("Open", open).state("Shown", shown).state("Collapse", collapse);
        made->afterEnd("Open", "Shown").anyOnTrigger("Collape", "Collapse");
        return ControllerPtr(made);
    }();
    return states;
}

// The word under a free place: ink on the paper in the game's font, at the least size the game's text has.
Handle<Object> freeWord(Handle<Object> panel, const std::string& name, glm::vec2 place) {
    auto word =
        look::label(panel, name, look::Text::Small, "", kWordBox, place + glm::vec2(0.0f, kWordBelow));
    word->object().setLocalScale({kPxToUnits, kPxToUnits, 1.0f});
    word->setFontSize(kWordSize);
    word->setSortingLayer(ProductQueueController::kLabelLayer);
    return word->objectHandle();
}

void buildQueue(Object& root, int level) {
    auto self = root.handle();
    auto queue = root.add<ProductQueueController>();
    const int places = MachineController::capacity(level);
    const int rows = (places + kPerRow - 1) / kPerRow;
    const float height = kHeader + kRowStep * static_cast<float>(rows) + kPanelFoot;
    auto panelHolder = Object::create("Panel", self);
    panelHolder->setLocalPosition({0.0f, kPanelTop, 0.0f});
    auto panel = sprite(panelHolder, "Paper", "Factory/Queue/Panel", {0.0f, -height / 2.0f}, "ButtonBG1", 0);
    panel->get<SpriteRenderer>()->setSlicedSize(glm::vec2(kPanelWidth, height));
    for (int i = 0; i < places; ++i) {
        const int row = i / kPerRow;
        const int column = i % kPerRow;
        const int inRow = std::min(kPerRow, places - row * kPerRow);
        const glm::vec2 at{
            (static_cast<float>(column) - (static_cast<float>(inRow) - 1.0f) / 2.0f) * kPlaceStep,
            -kHeader - 0.2f - kRowStep * static_cast<float>(row)};
        auto place =
            sprite(panelHolder, "Place" + std::to_string(i), "Factory/Queue/Place", at, "ButtonBG1", 1);
        place->setLocalScale({kPlaceScale, kPlaceScale, 1.0f});
        auto icon = sprite(place, "Icon", "Factory/Button/Images/Product/16", {0.0f, 0.0f}, "ButtonBG1", 2);
        icon->setLocalScale(glm::vec3(kIconScale / kPlaceScale));
        queue->arrayProductQueue.push_back(icon);
        queue->arrayFreeLabel.push_back(freeWord(panelHolder, "Free" + std::to_string(i), at));
    }
    root.add<Animator>(popupStates())->on("Destroy", [queue] {
        if (queue) queue->Destroy();
    });
}

void buildName(Object& root) {
    bitmapLabel(root.handle(), "Label", "New1", kNameFromPart, 0.5f);
    root.add<NameMachineController>();
}

void buildTimeLeft(Object& root) {
    bitmapLabel(root.handle(), "Label", "New1", kTimeFromPart, 0.42f);
    root.add<TimeLeftMachineController>();
}

void buildPay(Object& root) {
    auto self = root.handle();
    auto shown = Object::create("Shown", self);
    auto icon = sprite(shown, "Icon", "Factory/Queue/PayButton", kPayFromPart, "ButtonBG2", 0);
    sprite(icon, "Diamond", "Common/Icon/Diamond", {-0.14f, 0.03f}, "ButtonBG2", 1)
        ->setLocalScale({0.45f, 0.45f, 1.0f});
    bitmapLabel(icon, "Cost", "New3", {0.2f, 0.03f}, 0.5f);
    root.add<BoxCollider>(glm::vec2(0.96f, 0.64f), kPayFromPart);
    auto pay = root.add<ButtonPayController>();
    pay->iconButon = icon;
    pay->objectController = shown;
}

ControllerPtr noteStates() {
    static ControllerPtr states = [] {
        auto rise = std::make_shared<AnimationClip>();
        rise->positionY("Bubble", {Keyframe(0.0f, 0.9f), Keyframe(0.3f, 1.25f, Interpolation::Smooth),
                                   Keyframe(1.8f, 1.4f)})
            .scale("Bubble", {Keyframe(0.0f, 0.3f), Keyframe(0.25f, 1.0f)})
            .endEvent("Destroy");
        return AnimatorController::single("Rise", rise);
    }();
    return states;
}

void buildNote(Object& root) {
    auto bubble = Object::create("Bubble", root.handle());
    auto back = sprite(bubble, "Back", "Factory/Queue/Bubble", {0.0f, 0.0f}, "12", 0);
    back->get<SpriteRenderer>()->setSlicedSize(glm::vec2(3.0f, 0.7f));
    bitmapLabel(bubble, "Label", "New1", {0.0f, 0.08f}, 0.42f);
    auto note = root.add<FullQueuController>();
    root.add<Animator>(noteStates())->on("Destroy", [note] {
        if (note) note->Destroy();
    });
}

ControllerPtr diamondStates() {
    static ControllerPtr states = [] {
        auto fall = std::make_shared<AnimationClip>();
        fall->positionY("Diamond", {Keyframe(0.0f, 1.4f), Keyframe(0.55f, 0.0f, Interpolation::Smooth)})
            .rotationZ("Diamond", {Keyframe(0.0f, -30.0f), Keyframe(0.55f, 0.0f)})
            .positionY("Label", {Keyframe(0.0f, 0.5f), Keyframe(1.1f, 1.0f)})
            .event(0.6f, "DestroyPre")
            .endEvent("Destroy")
            .setLength(1.1f);
        return AnimatorController::single("Fall", fall);
    }();
    return states;
}

void buildDiamond(Object& root) {
    auto self = root.handle();
    sprite(self, "Diamond", "Factory/Queue/Diamond", {0.0f, 1.4f}, "12", 3);
    bitmapLabel(self, "Label", "New3", {0.35f, 0.5f}, 0.6f);
    auto diamond = root.add<DiamondController>();
    diamond->Diamond = root.child("Diamond");
    auto animator = root.add<Animator>(diamondStates());
    animator->on("DestroyPre", [diamond] {
        if (diamond) diamond->DestroyPre();
    });
    animator->on("Destroy", [diamond] {
        if (diamond) diamond->Destroy();
    });
}

}  // namespace

void registerQueueTemplates() {
    for (int level = 1; level <= kLevels; ++level)
        Templates::add(MachineController::kQueueTemplate + std::to_string(level),
                       [level](Object& root) { buildQueue(root, level); });
    Templates::add(MachineController::kNameTemplate, buildName);
    Templates::add(MachineController::kTimeLeftTemplate, buildTimeLeft);
    Templates::add(MachineController::kPayTemplate, buildPay);
    Templates::add(ButtonInPopupController::kNoteTemplate, buildNote);
    Templates::add(ButtonPayController::kDiamondTemplate, buildDiamond);
}

}  // namespace qm::scenes::factory
