#pragma once
// Base of the town's building popups: activated by the town map, it raises the popup flag, closes on the
// usual triggers by playing its closing state, and at the end of that state deactivates itself and lets the
// town's queued results show again.

#include "engine/Component.h"

class TownPopup : public qm::Component {
  public:
    void onEnable() override;
    void update() override;
    // The close button.
    virtual void ButtonCloseClick();
    // The end of the closing animation.
    virtual void Invisible();

  protected:
    virtual const char* closingState() const { return "Invisible"; }
    bool closing_ = false;
};
