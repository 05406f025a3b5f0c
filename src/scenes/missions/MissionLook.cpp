/*
 * Small builders that put together pieces from the common look and hand back a handle, so that the
 * caller can place, name and later switch them. Whatever depends on game state starts off or
 * hidden.
 */
#include "scenes/missions/MissionLook.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/Toggle.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions::look {
namespace {

// Turns px into camera units: 360 px become 1 unit, so a screen 720 px high spans 2 units.
constexpr float kUiRootScale = 1.0f / 360.0f;
constexpr glm::vec2 kCloseSize{72.0f, 76.0f};
constexpr float kMarkOfBox = 0.9f;

}  // namespace

void uiRoot(Object& root, int depth) {
    root.setLayer(Camera::kUiLayer);
    root.setLocalScale(glm::vec3(kUiRootScale));
    root.add<Panel>()->setDepth(depth);
}

Handle<Object> closeButton(Handle<Object> parent, glm::vec2 at) {
    return scenes::look::button(parent, "Close", scenes::look::ButtonKind::Close, kCloseSize, at, {}, {})
        ->objectHandle();
}

Handle<Toggle> tickBox(Handle<Object> parent, const std::string& name, glm::vec2 at, float size) {
    auto box = scenes::look::picture(parent, name, "Result/TickBox", glm::vec2(size), at);
    // The mark is a little smaller than its box and shifted right and up: a 50 px box gets a 45 px
    // mark at (4, 5).
    auto mark =
        scenes::look::picture(box->objectHandle(), "Tick", "Common/Icon/Check", glm::vec2(size * kMarkOfBox),
                              {size * 0.08f, size * 0.1f}, scenes::look::kDepthContent + 2);
    auto toggle = box->object().add<Toggle>();
    toggle->setCheckmark(mark);
    // The box displays a state; a tap must not change it.
    toggle->setInteractable(false);
    return toggle;
}

Handle<Object> starInSocket(Handle<Object> parent, const std::string& name, glm::vec2 at, float size) {
    // The socket is the star's sibling, not its parent or child, so hiding the star leaves the
    // socket in view.
    scenes::look::picture(parent, name + "Socket", "Result/StarSocket", glm::vec2(size), at);
    auto star = scenes::look::picture(parent, name, "Result/Star", glm::vec2(size), at,
                                      scenes::look::kDepthContent + 3);
    star->object().setActive(false);
    return star->objectHandle();
}

}  // namespace qm::scenes::missions::look
