#pragma once
// The floor's picture made the engine's way: a camera, a backdrop object and one object per sprite, each with
// a sprite renderer and a small component that moves it, stepped by the real frame loop and drawn by the
// render pass.

#include <memory>

#include "BenchCase.h"
#include "engine/RenderPass.h"

namespace qm::bench {

class SpritesCase : public BenchCase {
  public:
    std::string name() const override { return "sprites"; }
    void setUp(Display& display) override;
    FrameSample frame(Display& display, const std::string& shot) override;

  private:
    RenderPass pass_;
};

}  // namespace qm::bench
