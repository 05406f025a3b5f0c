#pragma once
// Base of everything that draws: sprites, UI widgets, particles, bitmap text. The render pass asks every
// enabled renderer on an active object whose layer a camera sees, in order of sorting layer, then order, then
// creation, to add its triangles to the frame's draw list.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/Component.h"

namespace qm {

class DrawList;

// What a renderer needs to place itself on the screen.
struct RenderView {
    glm::mat4 worldToScreen{1.0f};  // world units to screen px, origin top left, y down
    glm::vec4 screen{0.0f, 0.0f, 1280.0f, 720.0f};
};

class Renderer : public Component {
  public:
    Renderer();
    ~Renderer() override;

    // Every renderer alive, in creation order, and a count that changes whenever one is made or goes: the
    // render pass keeps its sorted list from these instead of searching the scene each frame.
    static const std::vector<Renderer*>& all();
    static uint64_t allVersion();
    uint64_t creation() const { return creation_; }

    // Sorting layers are named; their order is set once by the game (see SortingLayers).
    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string name);
    int sortingLayerRank() const { return sortingRank_; }
    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }

    virtual void draw(DrawList& list, const RenderView& view) = 0;

  private:
    std::string sortingLayer_ = "Default";
    int sortingRank_ = 0;
    int order_ = 0;
    uint64_t creation_ = 0;
};

}  // namespace qm
