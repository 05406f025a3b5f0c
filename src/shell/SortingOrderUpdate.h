#pragma once
// Holds its object's renderer at sorting order 0, whatever else sets the order meanwhile.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Renderer;
}  // namespace qm

class SortingOrderUpdate : public qm::Component {
  public:
    // Set on the scene object; the order written is always 0.
    float SortingOrder = 0.0f;

    void start() override;
    void update() override;

  private:
    static constexpr int kOrder = 0;
    qm::Handle<qm::Renderer> cachedRenderer;
};
