#pragma once
// Base of the town's building popups: activated by the town map, it raises the popup flag, closes on the
// usual triggers by playing its closing state, and at the end of that state deactivates itself and lets the
// town's queued results show again. While open it follows the tutorial's step.

#include "engine/Component.h"

class TownPopup : public qm::Component {
  public:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    // The close button.
    virtual void ButtonCloseClick();
    // The end of the closing animation.
    virtual void Invisible();

  protected:
    virtual const char* closingState() const { return "Invisible"; }
    // Runs as the popup opens and at each change of the tutorial's step while it is open.
    virtual void followTutorial() {}
    bool closing_ = false;
};
