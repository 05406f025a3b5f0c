#pragma once
// Turns the scene into the frame's draw list: for every active camera, by depth, the enabled renderers on
// active objects whose layers it sees, ordered by sorting layer, order in layer and creation; then hands the
// batches to the display. The sorted list is kept between frames and sorted again only when it is out of
// order. Renderers leave out what lies off screen, is fully transparent or is at scale 0 (see SliceGeometry).

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"

namespace qm {

class Camera;
class Display;
class Renderer;

class RenderPass {
  public:
    static constexpr glm::vec3 kNoCameraColor{0.0f, 0.0f, 0.0f};

    // Fills `list` (cleared first) with what every camera sees.
    void collect(DrawList& list);
    // Draws the frame on `display`: clears it to the first camera's clear colour, collects and submits. The
    // caller presents it (after reading it back, for a screenshot).
    void render(Display& display);
    // One driver call for each batch.
    static void submit(const DrawList& list, Display& display);

    const DrawList& drawList() const { return list_; }
    // Lets go of the last frame's draw list, whose batches hold their textures: at a scene change the old
    // scene's pages must not outlive it only because they were drawn last.
    void forgetFrame() { list_.clear(); }
    // How often the renderers have been sorted (to see that a still scene is not sorted every frame).
    int sorts() const { return sorts_; }

  private:
    void refreshOrder();
    void collectCamera(const Camera& camera, DrawList& list);

    std::vector<Renderer*> sorted_;
    uint64_t version_ = 0;
    bool known_ = false;
    int sorts_ = 0;
    DrawList list_;
};

}  // namespace qm
