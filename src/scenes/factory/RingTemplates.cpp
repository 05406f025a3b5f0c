// The ring popups (one template per number of buttons), the highlight circles under them, the price label of
// a machine button, and the slot marks.

#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/ButtonInPopupController.h"
#include "factory/ButtonSellMachineController.h"
#include "factory/ButtonViewController.h"
#include "factory/CicleButtonController.h"
#include "factory/ClickBackGround.h"
#include "factory/CountController.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "scenes/factory/FactoryScenes.h"

namespace qm::scenes::factory {
namespace {

constexpr int kMostButtons = 5;
constexpr float kRadius = 1.6f;
constexpr float kArcRise = 0.4f;
constexpr float kOpenSeconds = 0.25f;
// Pictures fill a good part of the 124 px paper button: a 96 px product, a 160 px machine.
constexpr float kProductScale = 0.78f;
constexpr float kMachineScale = 0.56f;
constexpr glm::vec2 kSellAt{0.0f, -0.35f};
// Rings draw under the price tags ("ButtonBG2") and the cards and notes ("12").
constexpr const char* kRingLayer = "ButtonBG1";

// Button i of n on the upper half circle, left to right. A lone button leans to the upper right: straight up
// it would lie under the HUD's weather picture at the slots that stand high on the screen.
glm::vec2 placeOf(int i, int n) {
    constexpr float kLoneAngle = 3.14159265f / 4.0f;
    if (n == 1) return {kRadius * std::cos(kLoneAngle), kArcRise + kRadius * std::sin(kLoneAngle)};
    const float angle = 3.14159265f * (1.0f - static_cast<float>(i) / static_cast<float>(n - 1));
    return {kRadius * std::cos(angle), kArcRise + kRadius * std::sin(angle)};
}

// The same buttons for a slot that stands high: on a flat half ellipse moved to the right, so that the top
// of the ring stays below and right of the weather picture. They stand at equal steps along the curve, not
// at equal angles, which would crowd the two end pairs where the ellipse turns tightly.
glm::vec2 flatPlaceOf(int i, int n) {
    constexpr float kWide = 2.7f;
    constexpr float kTall = 1.1f;
    constexpr float kRise = 0.1f;
    constexpr float kRight = 0.8f;
    constexpr int kSteps = 512;
    constexpr float kPi = 3.14159265f;
    auto along = [&](int step) {
        const float angle = kPi * (1.0f - static_cast<float>(step) / kSteps);
        return glm::vec2(kWide * std::cos(angle), kTall * std::sin(angle));
    };
    float length = 0.0f;
    for (int step = 1; step <= kSteps; ++step) length += glm::distance(along(step), along(step - 1));
    const float wanted = length * static_cast<float>(i) / static_cast<float>(n - 1);
    float walked = 0.0f;
    int step = 0;
    while (step < kSteps && walked + glm::distance(along(step + 1), along(step)) <= wanted + 1e-4f) {
        walked += glm::distance(along(step + 1), along(step));
        ++step;
    }
    return along(step) + glm::vec2(kRight, kRise);
}

ControllerPtr ringStates() {
    static ControllerPtr states = [] {
        auto open = std::make_shared<AnimationClip>();
        open->scale("", {Keyframe(0.0f, 0.2f, Interpolation::Smooth), Keyframe(kOpenSeconds * 0.7f, 1.08f),
                         Keyframe(kOpenSeconds, 1.0f)});
        auto shown = std::make_shared<AnimationClip>(true);
        shown->scale("", {Keyframe(0.0f, 1.0f)}).setLength(1.0f);
        auto collapse = std::make_shared<AnimationClip>();
        collapse->scale("", {Keyframe(0.0f, 1.0f), Keyframe(kOpenSeconds, 0.0f, Interpolation::Smooth)})
            .endEvent("CollapThisObject");
        auto made = std::make_shared<AnimatorController>();
        made->state("Open", open).state("Shown", shown).state("Collapse", collapse);
        made->afterEnd("Open", "Shown").anyOnTrigger("Collape", "Collapse");
        return ControllerPtr(made);
    }();
    return states;
}

void buildRing(Object& root, int buttons, bool flat) {
    auto self = root.handle();
    auto view = root.add<ButtonViewController>();
    const bool products = FactoryScenesController::nameClick == FactoryScenesController::kMachineClick;
    const float scale = products ? kProductScale : kMachineScale;
    for (int i = 0; i < buttons; ++i) {
        const glm::vec2 at = flat ? flatPlaceOf(i, buttons) : placeOf(i, buttons);
        auto back = sprite(self, "Back" + std::to_string(i), "Factory/Button/RingButton", at, kRingLayer, 0);
        auto button = sprite(back, "Button", "Factory/Button/Images/Product/00",
                             {0.0f, products ? 0.04f : -0.12f}, kRingLayer, 1);
        button->setLocalScale({scale, scale, 1.0f});
        button->add<ButtonInPopupController>();
        button->setActive(false);
        view->listButtonView.push_back(button);
    }
    auto sell = sprite(self, "Sell", "Factory/Button/Sell", kSellAt, kRingLayer, 2);
    sell->setLocalScale({-ButtonSellMachineController::kScale, ButtonSellMachineController::kScale, 1.0f});
    sell->add<CircleCollider>(0.2f);
    sell->add<ButtonSellMachineController>();
    view->buttonSell = sell;
    root.add<Animator>(ringStates())->on("CollapThisObject", [view] {
        if (view) view->CollapThisObject();
    });
}

void buildCircle(Object& root, bool tappable) {
    auto picture = root.add<SpriteRenderer>(Runtime::sprite("Factory/Button/Cicle"));
    picture->setSortingLayer("Slot");
    picture->setOrder(2);
    if (!tappable) return;
    root.add<CircleCollider>(0.2f, glm::vec2(0.0f, 0.31f));
    root.add<CicleButtonController>();
}

void buildMark(Object& root, const char* picture) {
    auto made = sprite(root.handle(), "Pad", picture, {0.0f, 0.31f}, "Slot", 0);
    (void)made;
}

}  // namespace

void registerRingTemplates() {
    for (int n = 0; n <= kMostButtons; ++n) {
        Templates::add(MachineController::kRingTemplate + std::to_string(n),
                       [n](Object& root) { buildRing(root, n, false); });
        if (n >= ButtonViewController::kFlatFrom)
            Templates::add(
                MachineController::kRingTemplate + std::to_string(n) + ButtonViewController::kHighSuffix,
                [n](Object& root) { buildRing(root, n, true); });
    }
    Templates::add(ClickBackGround::kCircleTemplate, [](Object& root) { buildCircle(root, true); });
    Templates::add(MachineController::kCircleTemplate, [](Object& root) { buildCircle(root, true); });
    Templates::add(ButtonViewController::kCountTemplate, [](Object& root) {
        // Under a machine picture drawn at about half size: the tag keeps its own size on the screen.
        root.setLocalScale({1.25f, 1.25f, 1.0f});
        sprite(root.handle(), "Tag", "Factory/Button/PriceTag", {0.1f, 0.0f}, "ButtonBG2", 2);
        auto label = bitmapLabel(root.handle(), "Price", "New3", {-0.1f, 0.0f}, 1.1f);
        (void)label;
        root.add<CountController>();
    });
    Templates::add(ClickBackGround::kLockTemplate,
                   [](Object& root) { buildMark(root, "Factory/Button/Lock"); });
    Templates::add(ClickBackGround::kUnLockTemplate,
                   [](Object& root) { buildMark(root, "Factory/Button/UnLock"); });
}

}  // namespace qm::scenes::factory
