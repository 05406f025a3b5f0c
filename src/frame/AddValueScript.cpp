/*
 * Shows an amount or message in one of two labels and times its animation. start() freezes the
 * animator at speed 0, and update() releases it after kHoldSeconds; messages and a few named
 * effects skip the hold.
 */
#include "frame/AddValueScript.h"

#include "engine/Animator.h"
#include "engine/Atlas.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {

constexpr float kIconSize = 60.0f;

void show(const qm::Handle<qm::Label>& label, const std::string& text, bool on) {
    if (!label) return;
    label->object().setActive(on);
    if (on) label->setText(text);
}

}  // namespace

void AddValueScript::setValue(const std::string& value, bool isShowImg) {
    show(labels[0], value, isShowImg);
    show(labels[1], value, !isShowImg);
    if (!isShowImg && texture) texture->object().setActive(false);
}

// An empty link leaves the icon's current sprite in place.
void AddValueScript::setValue(const std::string& value, const std::string& link) {
    show(labels[0], value, true);
    show(labels[1], value, false);
    if (!link.empty() && texture) texture->setSprite(qm::Runtime::sprite(link));
}

void AddValueScript::setSub() {
    if (animator) animator->play("SubValue");
}

void AddValueScript::Destroy() {
    object().destroy();
}

void AddValueScript::start() {
    animator = object().get<qm::Animator>();
    const std::string& name = object().name();
    // These names return before the freeze, so their animation runs at once.
    if (name == "textShow" || name == "vang" || name == "star" || name == "coin") return;
    // Other names pick the icon, except "gold" and "bonus", which keep their own but are still
    // held.
    if (name != "gold" && name != "bonus" && texture) {
        const std::string path = kMaterialPictures + name;
        if (qm::Runtime::atlas().has(path)) texture->setSprite(qm::Runtime::sprite(path));
        texture->setSize(glm::vec2(kIconSize));
    }
    if (animator) animator->setSpeed(0.0f);
}

void AddValueScript::update() {
    // Speed 0 doubles as the "held" mark, so after the release this returns at once.
    if (!animator || animator->speed() != 0.0f) return;
    laterTime += qm::Time::delta();
    if (laterTime >= kHoldSeconds) animator->setSpeed(1.0f);
}
