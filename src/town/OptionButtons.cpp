#include "town/OptionButtons.h"

#include "engine/Object.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// A locked option is greyed, not blacked out: its picture and caption must still say what it is.
constexpr glm::vec4 kLock{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1.0f};
constexpr glm::vec4 kLockCaption{215 / 255.0f, 215 / 255.0f, 215 / 255.0f, 1.0f};
constexpr glm::vec4 kHover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
constexpr glm::vec4 kPressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
constexpr glm::vec4 kDisabled{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr float kSelectedScale = 1.1f;

}  // namespace

void OptionButtons::locked(qm::Button& button, qm::Handle<qm::Label> caption, qm::Handle<qm::Object> lock) {
    button.setColors(kLock, kLock, kLock, kLock);
    button.setDip(1.0f);
    button.setInteractable(true);
    button.object().setLocalScale(glm::vec3(1.0f));
    if (caption) caption->setColor(kLockCaption);
    if (lock) lock->setActive(true);
}

void OptionButtons::open(qm::Button& button, qm::Handle<qm::Label> caption, qm::Handle<qm::Object> lock) {
    button.setColors(kWhite, kHover, kPressed, kDisabled);
    button.setDip(qm::Button::kDefaultDip);
    button.setInteractable(true);
    button.object().setLocalScale(glm::vec3(1.0f));
    if (caption) caption->setColor(kWhite);
    if (lock) lock->setActive(false);
}

void OptionButtons::selected(qm::Button& button, qm::Handle<qm::Label> caption) {
    button.setColors(kPressed, kPressed, kPressed, kPressed);
    button.setDip(1.0f);
    button.object().setLocalScale(glm::vec3(kSelectedScale));
    // The caption keeps its white and ink outline: tinted like the card it would sink into it.
    if (caption) caption->setColor(kWhite);
}

bool OptionButtons::isLocked(const qm::Button& button) {
    return button.color(qm::Button::State::Normal) == kLock;
}
