#pragma once
// A cut-out figure of the store (a customer or a staff member): it shows the picture of its present state and
// keeps moving, breathing while calm and stamping while angry, so that nobody in the store stands still.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class UiSprite;
}

class StoreFigure : public qm::Component {
  public:
    static constexpr float kBreathSeconds = 1.6f;
    static constexpr float kBreathDepth = 0.025f;
    static constexpr float kStampSeconds = 0.35f;
    static constexpr float kStampHeight = 6.0f;

    // Picture of a state: `pictures` + state ("Store/Staff/sakura0/" + "sleep"); `idle` names the calm one.
    std::string pictures;
    std::string idle = "idle";
    qm::Handle<qm::UiSprite> body;

    // Shows `state`; a state without its own picture shows the calm one.
    void play(const std::string& state);
    const std::string& state() const { return state_; }

    void start() override;
    void update() override;

  private:
    std::string state_ = "idle";
    float clock_ = 0.0f;
    float baseY_ = 0.0f;
};
