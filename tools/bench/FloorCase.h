#pragma once
// The floor: what the frame costs with no engine at all. The platform display draws the backdrop and every
// sprite in one call from a vertex array filled by hand.

#include <memory>
#include <vector>

#include "BenchCase.h"
#include "BenchScene.h"
#include "platform/Vertex.h"

namespace qm::bench {

class FloorCase : public BenchCase {
  public:
    std::string name() const override { return "floor"; }
    void setUp(Display& display) override;
    FrameSample frame(Display& display, const std::string& shot) override;

  private:
    std::shared_ptr<Texture> backdrop_;
    std::shared_ptr<Texture> disc_;
    std::vector<Drift> drifts_;
    std::vector<Vertex> backdropVertices_;
    std::vector<Vertex> vertices_;
};

}  // namespace qm::bench
