#pragma once
// A picture cut from an atlas page: where it lies in the page, its untrimmed size, its pivot and its
// nine-slice borders. Sprites are loaded once and shared; components hold them by shared pointer.

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace qm {

class Texture;

struct Sprite {
    std::string path;                      // resource path, such as "Common/Icon/Coin"
    std::shared_ptr<Texture> texture;      // the atlas page
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // trimmed rect in the page: u0, v0, u1, v1 (v down)
    glm::vec2 trimmedSize{0.0f};           // px
    glm::vec2 trimOffset{0.0f};            // trimmed rect's offset from the untrimmed top-left, px
    glm::vec2 size{0.0f};                  // untrimmed size, px
    glm::vec2 pivot{0.5f, 0.5f};           // of the untrimmed size, y from the bottom
    glm::vec4 slice{0.0f};         // nine-slice borders: left, top, right, bottom, px; all 0 when none
    float pixelsPerUnit = 100.0f;  // world size of one pixel is 1 / pixelsPerUnit

    bool sliced() const { return slice.x + slice.y + slice.z + slice.w > 0.0f; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace qm
