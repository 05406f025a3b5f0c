#include "scenes/town/TownLook.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace qm::scenes::town {
namespace {

constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.25f;
constexpr float kOvershoot = 1.08f;

}  // namespace

ControllerPtr popupMotion(const std::string& closing) {
    auto open = std::make_shared<AnimationClip>();
    open->scale("Body", {{0.0f, 0.0f},
                         {kOpenSeconds * 0.7f, kOvershoot, Interpolation::Smooth},
                         {kOpenSeconds, 1.0f, Interpolation::Smooth}});
    auto close = std::make_shared<AnimationClip>();
    close->scale("Body", {{0.0f, 1.0f}, {kCloseSeconds, 0.0f, Interpolation::Smooth}}).endEvent("Closed");
    auto controller = std::make_shared<AnimatorController>();
    controller->state("Visible", open).state(closing, close);
    return controller;
}

PopupFrame popupFrame(Object& root, glm::vec2 size, const std::string& closing, std::function<void()> onClose,
                      std::function<void()> onClosed, int depth) {
    root.add<Panel>()->setDepth(depth);
    PopupFrame made;
    made.body = look::node(root.handle(), "Body");
    look::backdrop(made.body, "Backdrop");
    look::panel(made.body, "Panel", size);
    made.title = look::ribbon(made.body, "Ribbon", "", size.x * 0.75f, {0.0f, size.y / 2.0f - 6.0f});
    auto close = look::button(made.body, "Close", look::ButtonKind::Close, {64, 64},
                              {size.x / 2.0f - 18.0f, size.y / 2.0f - 18.0f});
    close->onClick.add(std::move(onClose));
    made.motion = root.add<Animator>(popupMotion(closing));
    made.motion->setUnscaledTime(true);
    made.motion->on("Closed", std::move(onClosed));
    return made;
}

}  // namespace qm::scenes::town
