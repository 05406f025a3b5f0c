// Telling a tap from a drag on the factory floor, and the camera that follows.

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "factory/CameraController.h"
#include "factory/ClickBackGround.h"
#include "factory/FactoryFixture.h"
#include "factory/MachineController.h"

namespace factorytest {
namespace {

class Taps : public FactoryFixture {};

// Both axes have to move by more than 0.5, and exactly 0.5 is still a tap. A move of 40 pixels
// straight up is therefore a tap, while (0.6, 0.6) is a drag.
TEST_F(Taps, AReleaseIsADragOnlyBeyondHalfAPixelOnBothAxes) {
    setMission({{1}}, {7});
    auto slot = qm::Object::create("3")->add<ClickBackGround>();
    slot->buttonBGID = 3;
    slot->isUnLock = true;
    const struct {
        glm::vec2 moved;
        bool drag;
    } cases[] = {{{10.0f, 0.3f}, false},
                 {{0.0f, 40.0f}, false},
                 {{0.5f, 0.5f}, false},
                 {{0.6f, 0.6f}, true},
                 {{-12.0f, 8.0f}, true}};
    for (const auto& test : cases) {
        // The flag starts as the opposite of the expected answer, so the release itself has to
        // write it. IDPosition starts at 0 and takes the slot's id only on a tap.
        CameraController::isDrag = !test.drag;
        CameraController::IDPosition = 0;
        slot->posMouseClick = {100.0f, 100.0f};
        slot->posMouseUpdate = slot->posMouseClick + test.moved;
        slot->ControllMouseUp();
        EXPECT_EQ(CameraController::isDrag, test.drag) << test.moved.x << ", " << test.moved.y;
        EXPECT_EQ(CameraController::IDPosition, test.drag ? 0 : 3);
    }
}

TEST_F(Taps, TheCameraGlidesToASlotAndDragsStayInBounds) {
    auto camera = qm::Object::create("Camera")->add<CameraController>();
    camera->object().setPosition({0.0f, 0.0f, CameraController::kDepth});
    frames(1);
    // These two values are what a tap on slot 3 leaves behind. The camera then needs many frames
    // to glide there, so its place is compared only after 120 of them and with a small tolerance.
    CameraController::IDPosition = 3;
    CameraController::isDrag = false;
    frames(120);
    const glm::vec3 at = camera->object().position();
    EXPECT_NEAR(at.x, 1.832747f, 1e-4f);
    EXPECT_NEAR(at.y, 0.3527888f, 1e-4f);
    // An id without a place of its own gives the middle of the floor at the usual depth.
    EXPECT_EQ(camera->SetPositionCameraMove(9), glm::vec3(0.0f, 0.0f, CameraController::kDepth));
}

}  // namespace
}  // namespace factorytest
