/*
 * Builds the camera and root that UI tests hang their objects under, and turns screen points into
 * pointer input. Each pointer step hands the event to the input and then runs one frame, so a
 * press and its release fall in different frames.
 */
#include "UiTest.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "platform/Texture.h"

namespace qm::test {

namespace {
// A child 360 units from the root's origin lies 1 world unit away.
constexpr float kUiRootScale = 1.0f / 360.0f;
}

void UiTest::SetUp() {
    EngineTest::SetUp();
    Input::reset();
    camera_ = Object::create("UI Camera");
    camera_->setLayer(Camera::kUiLayer);
    auto camera = camera_->add<Camera>();
    camera->setHalfHeight(Camera::kUiHalfHeight);
    camera->setCullingMask(1u << Camera::kUiLayer);
    root_ = Object::create("UI Root");
    root_->setLayer(Camera::kUiLayer);
    root_->setLocalScale(glm::vec3(kUiRootScale));
}

Handle<Object> UiTest::make(const std::string& name, Handle<Object> parent, glm::vec2 at) {
    // An empty parent falls back to the root, which exists only once SetUp has run.
    auto made = Object::create(name, parent ? parent : root_);
    made->setLocalPosition(glm::vec3(at, 0.0f));
    return made;
}

glm::vec2 UiTest::screenOf(const Object& object, glm::vec2 local) const {
    const glm::vec3 world(object.localToWorld() * glm::vec4(local, 0.0f, 1.0f));
    return camera_->get<Camera>()->worldToScreen(world);
}

void UiTest::press(glm::vec2 screen) {
    Input::pointerDown(screen);
    frames(1);
}

void UiTest::moveTo(glm::vec2 screen) {
    Input::pointerMove(screen);
    frames(1);
}

void UiTest::release(glm::vec2 screen) {
    Input::pointerUp(screen);
    frames(1);
}

void UiTest::tap(glm::vec2 screen) {
    press(screen);
    release(screen);
}

void UiTest::drag(glm::vec2 from, glm::vec2 to, int steps) {
    press(from);
    // With 4 steps the moves land at 25, 50, 75 and 100 percent of the way; with 0 there are none
    // and the release alone lands at the end.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)));
    release(to);
}

SpritePtr UiTest::picture(float trim, glm::vec4 slice) {
    Image pixels;
    pixels.width = pixels.height = 64;
    pixels.pixels.assign(64 * 64, 0xFFFFFFFFu);
    auto sprite = std::make_shared<Sprite>();
    sprite->path = "Test/Picture";
    sprite->texture = std::make_shared<Texture>(pixels);
    sprite->size = glm::vec2(64.0f);
    sprite->trimOffset = glm::vec2(trim);
    sprite->trimmedSize = glm::vec2(64.0f - 2.0f * trim);
    // A trim of 8 gives uv 0.125 to 0.875 and a trimmed size of 48, while the full size stays 64.
    sprite->uv = glm::vec4(trim / 64.0f, trim / 64.0f, 1.0f - trim / 64.0f, 1.0f - trim / 64.0f);
    sprite->slice = slice;
    return sprite;
}

}  // namespace qm::test
