#pragma once
// An orthographic view of the world from its object's position: it shows `halfHeight` world units above and
// below its centre on the 1280 x 720 screen, draws the objects whose layers its mask holds, and draws after
// cameras of lower depth. The game has two: the world camera and the UI camera.

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Renderer.h"

namespace qm {

class Camera : public Component {
  public:
    static constexpr float kWorldHalfHeight = 3.6f;  // 100 px a unit
    static constexpr float kUiHalfHeight = 1.0f;     // 360 px a unit
    static constexpr int kUiLayer = 5;
    static constexpr uint32_t kEveryLayer = ~0u;
    static constexpr glm::vec2 kScreenSize{1280.0f, 720.0f};

    Camera();
    ~Camera() override;

    // Every camera alive, by depth, then creation.
    static std::vector<Camera*> all();

    float halfHeight() const { return halfHeight_; }
    void setHalfHeight(float halfHeight) { halfHeight_ = halfHeight; }
    // Screen px a world unit.
    float pixelsPerUnit() const { return kScreenSize.y * 0.5f / halfHeight_; }
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // The colour the screen is cleared to before the first camera draws; cameras that draw over others
    // leave it unset.
    const std::optional<glm::vec3>& clearColor() const { return clearColor_; }
    void setClearColor(std::optional<glm::vec3> color) { clearColor_ = color; }

    // World units to screen px (origin top left, y down) and back; world z is left alone.
    RenderView view() const;
    glm::vec2 worldToScreen(const glm::vec3& world) const;
    glm::vec3 screenToWorld(const glm::vec2& screen) const;

  private:
    glm::vec2 centre() const;

    float halfHeight_ = kWorldHalfHeight;
    uint32_t cullingMask_ = kEveryLayer;
    float depth_ = 0.0f;
    std::optional<glm::vec3> clearColor_;
    uint64_t creation_ = 0;
};

}  // namespace qm
