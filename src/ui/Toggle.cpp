/*
 * Keeps a boolean and mirrors it into the alpha of up to two mark widgets through showMarks; of
 * the ways to change the value, flip alone runs the change actions.
 */
#include "ui/Toggle.h"

#include "engine/Object.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace qm {

void Toggle::setValue(bool value) {
    value_ = value;
    showMarks();
}

void Toggle::flip() {
    if (!interactable_) return;
    value_ = !value_;
    showMarks();
    onChange.run(&object(), "onChange");
}

void Toggle::setCheckmark(Handle<Widget> on, Handle<Widget> off) {
    on_ = on;
    off_ = off;
    showMarks();
}

void Toggle::showMarks() {
    if (Widget* mark = on_.get()) mark->setAlpha(value_ ? 1.0f : 0.0f);
    if (Widget* mark = off_.get()) mark->setAlpha(value_ ? 0.0f : 1.0f);
}

void Toggle::onPointerClick() {
    // Scrolling the enclosing list with the pointer on the toggle must not flip it.
    if (Handle<ScrollView> list = object().getInParent<ScrollView>(); list && list->dragged()) return;
    if (Panel::showsPointer(object())) flip();
}

}  // namespace qm
