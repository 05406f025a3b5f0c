/*
 * Builds two cameras whose culling masks split the layers between them, and a scaled root for the
 * UI.
 */
#include "scenes/common/Cameras.h"

#include "engine/Camera.h"
#include "engine/Object.h"

namespace qm::scenes {
namespace {

// A child 360 px wide comes out as 360 / 360 = 1 unit.
constexpr float kUiRootScale = 1.0f / 360.0f;
constexpr glm::vec3 kClearColor{0.47f, 0.73f, 0.27f};

}  // namespace

SceneCameras makeCameras() {
    SceneCameras made;
    made.world = Object::create("Main Camera");
    auto world = made.world->add<Camera>();
    world->setHalfHeight(Camera::kWorldHalfHeight);
    // Clears only the UI layer's bit, so nothing on that layer is drawn by both cameras.
    world->setCullingMask(Camera::kEveryLayer & ~(1u << Camera::kUiLayer));
    world->setDepth(0.0f);
    world->setClearColor(kClearColor);

    made.ui = Object::create("UI Camera");
    made.ui->setLayer(Camera::kUiLayer);
    auto ui = made.ui->add<Camera>();
    ui->setHalfHeight(Camera::kUiHalfHeight);
    ui->setCullingMask(1u << Camera::kUiLayer);
    ui->setDepth(1.0f);

    made.uiRoot = Object::create("UI Root");
    made.uiRoot->setLayer(Camera::kUiLayer);
    made.uiRoot->setLocalScale(glm::vec3(kUiRootScale));
    return made;
}

}  // namespace qm::scenes
