#pragma once
// Moves its object's local position from `from` to `to`, as a UI tween (see UiTweener).

#include <glm/glm.hpp>

#include "ui/UiTweener.h"

namespace qm {

class TweenPosition : public UiTweener {
  public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

  protected:
    void apply(float eased) override;
    std::string property() const override { return "ui.TweenPosition"; }
};

}  // namespace qm
