/*
 * Holds a clamped value and pushes it into the foreground's fill or width when the value or the
 * foreground changes; without a foreground the value is just kept until one is set.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "engine/Object.h"
#include "ui/UiSprite.h"

namespace qm {

void ProgressBar::setValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    show();
    onChange.run(&object(), "onChange");
}

void ProgressBar::setForeground(Handle<UiSprite> foreground) {
    foreground_ = foreground;
    UiSprite* bar = foreground_.get();
    if (!bar) return;
    // Read before show() cuts the bar, so the picture must be at its full width here.
    fullWidth_ = bar->size().x;
    if (bar->type() != UiSprite::Type::Filled && bar->pivot().x != 0.0f) {
        // A cut bar grows from its left end: move the pivot there without moving the picture.
        Object& owner = bar->object();
        glm::vec3 at = owner.localPosition();
        // A bar 200 wide with pivot 0.5 at scale 1 has its left end 100 to the left.
        at.x -= bar->pivot().x * fullWidth_ * owner.localScale().x;
        owner.setLocalPosition(at);
        bar->setPivot(glm::vec2(0.0f, bar->pivot().y));
    }
    show();
}

void ProgressBar::show() {
    UiSprite* bar = foreground_.get();
    if (!bar) return;
    if (bar->type() == UiSprite::Type::Filled) {
        bar->setFillAmount(value_);
        return;
    }
    bar->setSize(glm::vec2(fullWidth_ * value_, bar->size().y));
}

}  // namespace qm
