/*
 * Keeps a list of the live cameras, entered by the constructor and left by the destructor, and
 * maps between world units and screen px. `view`, `worldToScreen` and `screenToWorld` share one
 * scale and centre, so a change to the mapping in one must be made in all three.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Object.h"

namespace qm {
namespace {

struct Cameras {
    std::vector<Camera*> all;
    uint64_t made = 0;
};

Cameras& cameras() {
    static Cameras instance;
    return instance;
}

}  // namespace

Camera::Camera() {
    creation_ = ++cameras().made;
    cameras().all.push_back(this);
}

Camera::~Camera() {
    auto& all = cameras().all;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> sorted = cameras().all;
    std::sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) {
        // The creation number settles equal depths, since `std::sort` does not keep the order of
        // equal elements.
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->creation_ < b->creation_;
    });
    return sorted;
}

glm::vec2 Camera::centre() const {
    return glm::vec2(object().position());
}

RenderView Camera::view() const {
    const float scale = pixelsPerUnit();
    const glm::vec2 at = centre();
    RenderView view;
    view.worldToScreen = glm::mat4(1.0f);
    view.worldToScreen[0][0] = scale;
    view.worldToScreen[1][1] = -scale;
    // At 100 px a unit with the camera at (2, 1), world (3, 1) lands at x 640 - 200 + 300 = 740
    // and y 360 + 100 - 100 = 360.
    view.worldToScreen[3] =
        glm::vec4(kScreenSize.x * 0.5f - at.x * scale, kScreenSize.y * 0.5f + at.y * scale, 0.0f, 1.0f);
    view.screen = {0.0f, 0.0f, kScreenSize.x, kScreenSize.y};
    return view;
}

glm::vec2 Camera::worldToScreen(const glm::vec3& world) const {
    const float scale = pixelsPerUnit();
    const glm::vec2 at = centre();
    return {kScreenSize.x * 0.5f + (world.x - at.x) * scale, kScreenSize.y * 0.5f - (world.y - at.y) * scale};
}

glm::vec3 Camera::screenToWorld(const glm::vec2& screen) const {
    const float scale = pixelsPerUnit();
    const glm::vec2 at = centre();
    return {at.x + (screen.x - kScreenSize.x * 0.5f) / scale,
            at.y - (screen.y - kScreenSize.y * 0.5f) / scale, 0.0f};
}

}  // namespace qm
