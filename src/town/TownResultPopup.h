#pragma once
// Base of the result popups of the town's jobs. A result is made, with what it drew and granted, the moment
// its job ends, in whatever scene is loaded; it then waits hidden in the town's queue, raising no popup flag
// and answering no key, until the town shows it. Shown, it holds the popup flag and closes on the usual
// triggers. Leaving the town while it is shown puts it back at the head of the queue. It ends with the
// mission.

#include "engine/Component.h"
#include "engine/Handle.h"

class TownResultPopup : public qm::Component {
  public:
    static constexpr const char* kBody = "Body";
    static constexpr const char* kMissionScene = "Mission";

    // Hides the popup and puts it in the town's queue.
    void queue();
    // Called by the town's queue display.
    void show();
    bool shown() const { return shown_; }

    // The close button.
    virtual void Close_Click();
    void update() override;

  protected:
    // The closing animation has ended: the popup is hidden and no longer shown.
    void hidden();
    // What the closing animation plays.
    virtual const char* closingState() const { return "InVisible"; }
    bool closing_ = false;

  private:
    void setBodyActive(bool active);
    bool shown_ = false;
};
