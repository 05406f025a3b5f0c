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
// The paper panel hangs under the machine, its top edge below the ring's centre button. Its header line holds
// the machine's name on the left and the time left on the right; under it every place is the same 72 x 56 px
// tray, with the queued product on it or the word for "free" in it. Two rows still end above the screen's
// bottom edge at the lowest slot.
constexpr float kPanelTop = -0.81f;  // from the popup's origin, half a unit above the machine's foot
constexpr float kPanelWidth = 5.1f;
constexpr float kHeader = 0.42f;
constexpr float kPlaceStep = 0.8f;
constexpr float kRowStep = 0.6f;
constexpr float kTrayHalf = 0.28f;
constexpr float kFirstRow = kHeader + kTrayHalf;  // from the panel's top edge to the first row's middle
constexpr float kPanelFoot = 0.09f;
constexpr float kIconScale = 0.45f;  // a 96 px product picture on the tray
constexpr float kIconRise = 0.02f;
constexpr float kOpenSeconds = 0.2f;
// Text is in the game's font as on any paper, sized in px: a px is a hundredth of a unit here.
constexpr float kPxToUnits = 0.01f;
constexpr float kWordSize = 20.0f;
constexpr glm::vec2 kWordBox{62.0f, 40.0f};
constexpr float kNameSize = 26.0f;
constexpr float kTimeSize = 22.0f;
constexpr float kHeaderInset = 0.24f;  // from the panel's side edges to the header's text
constexpr float kHeaderMiddle = kPanelTop - kHeader / 2.0f - 0.01f;
constexpr glm::vec2 kNameBox{290.0f, 38.0f};
constexpr glm::vec2 kTimeBox{150.0f, 38.0f};
// A note's line, white with an ink edge on its dark pill.
constexpr glm::vec2 kNoteBox{280.0f, 48.0f};
constexpr float kNoteSize = 26.0f;
// Where the parts' visible pieces lie, from the parts' own origins (see MachineController's offsets): the
// name and the time in the header, the finish-now button beside the panel.
constexpr glm::vec2 kNameAt{-kPanelWidth / 2.0f + kHeaderInset + kNameBox.x * kPxToUnits / 2.0f,
                            kHeaderMiddle};
constexpr glm::vec2 kTimeAt{kPanelWidth / 2.0f - kHeaderInset - kTimeBox.x * kPxToUnits / 2.0f,
                            kHeaderMiddle};
constexpr glm::vec2 kNameFromPart = kNameAt - glm::vec2(MachineController::kNameAt);
constexpr glm::vec2 kTimeFromPart = kTimeAt - glm::vec2(MachineController::kTimeLeftAt);
constexpr glm::vec2 kPayFromPart{kPanelWidth / 2.0f + 0.55f, kPanelTop - kHeader - 0.05f};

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

// Text in the game's font in `style`, `size` px high in a box of `box` px, on the factory floor's `layer`.
Handle<Label> floorText(Handle<Object> parent, const std::string& name, look::Text style, glm::vec2 box,
                        glm::vec2 at, float size, const std::string& layer) {
    auto text = look::label(parent, name, style, "", box, at);
    text->object().setLocalScale({kPxToUnits, kPxToUnits, 1.0f});
    text->setFontSize(size);
    text->setSortingLayer(layer);
    return text;
}

// Ink on the panel's paper.
Handle<Label> paperText(Handle<Object> parent, const std::string& name, glm::vec2 box, glm::vec2 at,
                        float size, Label::Align align = Label::Align::Center) {
    auto text =
        floorText(parent, name, look::Text::Small, box, at, size, ProductQueueController::kLabelLayer);
    text->setAlign(align);
    return text;
}

void buildQueue(Object& root, int level) {
    auto self = root.handle();
    auto queue = root.add<ProductQueueController>();
    const int places = MachineController::capacity(level);
    const int rows = (places + kPerRow - 1) / kPerRow;
    const float height = kFirstRow + kRowStep * static_cast<float>(rows - 1) + kTrayHalf + kPanelFoot;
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
            -kFirstRow - kRowStep * static_cast<float>(row)};
        auto place =
            sprite(panelHolder, "Place" + std::to_string(i), "Factory/Queue/Place", at, "ButtonBG1", 1);
        auto icon =
            sprite(place, "Icon", "Factory/Button/Images/Product/00", {0.0f, kIconRise}, "ButtonBG1", 2);
        icon->setLocalScale({kIconScale, kIconScale, 1.0f});
        queue->arrayProductQueue.push_back(icon);
        queue->arrayFreeLabel.push_back(
            paperText(panelHolder, "Free" + std::to_string(i), kWordBox, at, kWordSize)->objectHandle());
    }
    root.add<Animator>(popupStates())->on("Destroy", [queue] {
        if (queue) queue->Destroy();
    });
}

void buildName(Object& root) {
    paperText(root.handle(), "Label", kNameBox, kNameFromPart, kNameSize, Label::Align::Left);
    root.add<NameMachineController>();
}

void buildTimeLeft(Object& root) {
    paperText(root.handle(), "Label", kTimeBox, kTimeFromPart, kTimeSize, Label::Align::Right);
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
    back->get<SpriteRenderer>()->setSlicedSize(glm::vec2(3.0f, 0.62f));
    floorText(bubble, "Label", look::Text::Counter, kNoteBox, {0.0f, 0.02f}, kNoteSize, "12")->setOrder(1);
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
