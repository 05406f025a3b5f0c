#pragma once
// The frame's drawing, collected from every renderer in order and handed to the display in as few calls as
// the textures allow: consecutive triangles of one texture and one clip go out in one batch.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Vertex.h"

namespace qm {

class Texture;

// Vertex is the display's own (platform/Vertex.h), so that batches reach the driver without a copy.

// Premultiplies a straight colour (each channel 0..1) into a vertex colour.
uint32_t packColor(const glm::vec4& straight);

class DrawList {
  public:
    // Screen rectangle (px, origin top left) that later triangles are clipped to; none when w or h is
    // negative.
    void setClip(const glm::vec4& rect);
    void clearClip();
    // Four corners in screen px, in the order top-left, top-right, bottom-right, bottom-left.
    void quad(const std::shared_ptr<Texture>& texture, const glm::vec2 corners[4], const glm::vec4& uv,
              uint32_t color);
    void triangles(const std::shared_ptr<Texture>& texture, const Vertex* vertices, int count);

    struct Batch {
        std::shared_ptr<Texture> texture;
        glm::vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
        int first = 0;  // first vertex
        int count = 0;
    };
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    void clear();

  private:
    Batch& batchFor(const std::shared_ptr<Texture>& texture);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    glm::vec4 clip_{0.0f, 0.0f, -1.0f, -1.0f};
};

}  // namespace qm
