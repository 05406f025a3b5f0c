#pragma once
// One corner of a drawn triangle, laid out so that the display hands arrays of them to the graphics driver
// without copying.

#include <glm/glm.hpp>

#include <cstdint>

namespace qm {

struct Vertex {
    glm::vec2 position;  // screen px, origin top left
    glm::vec2 uv;
    uint32_t color;  // premultiplied RGBA8, r in the low byte
};

}  // namespace qm
