#pragma once
// A cut-out figure of the store (a customer or a staff member): it shows the picture of its present state and
// moves as that state does (breathing while calm, stamping while angry, bobbing while selling, swaying while
// idle, deep slow breaths while asleep, shivering while sick), so that nobody in the store stands still.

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
    // How a state moves: its period, breathing depth, hop height, shake and tilt (px and degrees).
    struct Motion {
        float seconds;
        float breath;
        float hop;
        float shake;
        float tilt;
        bool stamp;
    };
    static Motion motionOf(const std::string& state);

    std::string state_ = "idle";
    float baseX_ = 0.0f;
    float clock_ = 0.0f;
    float baseY_ = 0.0f;
};
