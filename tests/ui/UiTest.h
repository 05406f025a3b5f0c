#pragma once
// A fresh engine with a UI camera and a "UI Root" at 1 px a unit, as the game sets them up, and a pointer
// that goes through the engine's input like the platform's does.

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

namespace qm::test {

class UiTest : public EngineTest {
  protected:
    void SetUp() override;

    // An object under `parent` (the UI root when empty) at a local position.
    Handle<Object> make(const std::string& name, Handle<Object> parent = {}, glm::vec2 at = glm::vec2(0.0f));
    // Where a point of an object's local space shows on the screen (px, top left origin).
    glm::vec2 screenOf(const Object& object, glm::vec2 local = glm::vec2(0.0f)) const;

    void press(glm::vec2 screen);
    void moveTo(glm::vec2 screen);
    void release(glm::vec2 screen);
    // Down, then up at the same place, a frame each.
    void tap(glm::vec2 screen);
    // Down at `from`, `steps` moves a frame each to `to`, then up there.
    void drag(glm::vec2 from, glm::vec2 to, int steps);

    // A 64 x 64 picture in a texture of its own, trimmed by `trim` px on every side, sliced when asked.
    static SpritePtr picture(float trim = 0.0f, glm::vec4 slice = glm::vec4(0.0f));

    Handle<Object> root_;
    Handle<Object> camera_;
};

}  // namespace qm::test
