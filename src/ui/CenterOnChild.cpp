/*
 * Picks a child of the scroll view's content and springs the list until that child sits
 * mid-window. awake() hooks recenter() to the end of a drag; recenter() chooses the nearest child
 * and hands it to centerOn(), which moves the list and passes the spring's end on to onFinished.
 * Positions are compared in the scroll view object's local space.
 */
#include "ui/CenterOnChild.h"

#include "engine/Object.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace qm {

ScrollView* CenterOnChild::list() const {
    return object().getInParent<ScrollView>().get();
}

void CenterOnChild::awake() {
    ScrollView* scroll = list();
    if (!scroll || hooked_) return;
    hooked_ = true;
    Handle<CenterOnChild> self = handleAs<CenterOnChild>();
    // The list may outlive this component, so the action holds a handle and looks it up on each
    // run.
    scroll->onDragFinished.add([self] {
        if (CenterOnChild* live = self.get(); live && live->isActiveAndEnabled()) live->recenter();
    });
}

glm::vec2 CenterOnChild::windowCentre() const {
    ScrollView* scroll = list();
    Handle<Panel> panel = scroll ? scroll->object().get<Panel>() : Handle<Panel>();
    if (!panel) return glm::vec2(0.0f);
    const glm::vec4 window = panel->localClipRect();
    return glm::vec2(window.x + window.z, window.y + window.w) * 0.5f;
}

void CenterOnChild::recenter() {
    ScrollView* scroll = list();
    if (!scroll) return;
    const glm::mat4 toList = scroll->object().worldToLocal();
    // Where the middle will be once a flick has carried the list on a little.
    const glm::vec2 scale(scroll->object().localScale());
    // The velocity is subtracted because the list moves and the window does not: at 800 to the
    // right and scale 1, the aim lies 120 left of the middle.
    const glm::vec2 aim = windowCentre() - scroll->velocity() * kFlickSeconds / scale;
    Handle<Object> nearest;
    float best = 1e30f;
    for (const auto& kid : object().children()) {
        const Object* child = kid.get();
        if (!child || !child->activeInHierarchy() || child->destroying()) continue;
        const glm::vec2 at(toList * glm::vec4(child->position(), 1.0f));
        glm::vec2 apart = at - aim;
        if (scroll->movement() == ScrollView::Movement::Horizontal) apart.y = 0.0f;
        if (scroll->movement() == ScrollView::Movement::Vertical) apart.x = 0.0f;
        const float distance = glm::length(apart);
        if (distance < best) best = distance, nearest = kid;
    }
    if (nearest) centerOn(nearest);
}

void CenterOnChild::centerOn(Handle<Object> child) {
    ScrollView* scroll = list();
    if (!scroll || !child) return;
    Object& owner = scroll->object();
    scroll->stopMomentum();
    const glm::vec2 at(owner.worldToLocal() * glm::vec4(child->position(), 1.0f));
    // Local distance times the scale gives the parent's units, in which localPosition is kept.
    // With the middle at 0, a child at 300 moves a list of scale 0.5 by -150.
    glm::vec2 delta = (windowCentre() - at) * glm::vec2(owner.localScale());
    if (scroll->movement() == ScrollView::Movement::Horizontal) delta.y = 0.0f;
    if (scroll->movement() == ScrollView::Movement::Vertical) delta.x = 0.0f;
    centered_ = child;
    SpringPanel& spring =
        SpringPanel::begin(owner, owner.localPosition() + glm::vec3(delta, 0.0f), strength_);
    Handle<CenterOnChild> self = handleAs<CenterOnChild>();
    spring.onFinished.add([self] {
        if (CenterOnChild* live = self.get()) live->onFinished.run(&live->object(), "onFinished");
    });
}

}  // namespace qm
