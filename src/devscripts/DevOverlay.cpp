/*
 * Builds captioned boxes from UI objects. `button` gets a positioned root from `place`, puts a
 * tinted texture on it and hangs the caption below it as a child; with no "UI Root" both return an
 * empty handle.
 */
#include "devscripts/DevOverlay.h"

#include <memory>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "ui/Label.h"
#include "ui/UiTexture.h"

namespace {

constexpr glm::vec4 kButtonGrey{0.35f, 0.35f, 0.35f, 0.85f};
constexpr float kButtonFont = 16.0f;

// One white pixel serves as the texture of every box, which sizes and tints it. The static holds
// it only weakly, so once its last owner is gone the next call makes a new one.
std::shared_ptr<qm::Texture> white() {
    static std::weak_ptr<qm::Texture> shared;
    if (auto texture = shared.lock()) return texture;
    qm::Image pixel;
    pixel.width = pixel.height = 1;
    pixel.pixels.assign(1, 0xFFFFFFFFu);
    auto texture = std::make_shared<qm::Texture>(std::move(pixel));
    shared = texture;
    return texture;
}

}  // namespace

qm::Handle<qm::Object> DevOverlay::place(const std::string& name, glm::ivec4 rect) {
    auto root = qm::Object::find("UI Root");
    if (!root) return {};
    auto made = qm::Object::create(name, root);
    made->setLayer(qm::Camera::kUiLayer);
    // Under the UI root one unit is one pixel of the 1280 x 720 screen, centred and with y up.
    const glm::vec2 screen = qm::Camera::kScreenSize;
    // On the 1280 x 720 screen, a rectangle at (590, 335) lands at (-50, 25).
    made->setLocalPosition({float(rect.x) - screen.x / 2.0f, screen.y / 2.0f - float(rect.y), 0.0f});
    return made;
}

qm::Handle<qm::Object> DevOverlay::button(const std::string& name, glm::ivec4 rect,
                                          const std::string& caption) {
    auto made = place(name, rect);
    if (!made) return {};
    auto box = made->add<qm::UiTexture>(white());
    box->setPivot({0.0f, 1.0f});
    box->setSize({float(rect.z), float(rect.w)});
    box->setColor(kButtonGrey);
    auto text = qm::Object::create("Label", made);
    // The box hangs right and down from its top left corner, so the middle of a 100 x 50 box is at
    // (50, -25).
    text->setLocalPosition({float(rect.z) / 2.0f, -float(rect.w) / 2.0f, 0.0f});
    auto label = text->add<qm::Label>(caption, kButtonFont);
    label->setSize({float(rect.z), float(rect.w)});
    label->setDepth(1);
    return made;
}
