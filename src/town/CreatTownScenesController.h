#pragma once
// The town bootstrap, on the object that parents the town's popups: it makes the town data loader once per
// mission, shows the result popups that the timed jobs queued, one at a time and only while no town popup is
// open, and clears the City button's badge on entering the town.

#include "engine/Component.h"
#include "engine/Handle.h"

class CreatTownScenesController : public qm::Component {
  public:
    static constexpr const char* kScene = "Town";

    // A town popup is open: no queued result popup may be shown.
    static inline bool isDenyContinue = false;

    void start() override;
    void update() override;

    // Makes the loader when the town data of this mission is not loaded yet.
    void CreatFactoryScrenesController();
    // Shows the oldest queued result popup when nothing holds it back; true when one was shown.
    bool showQueued();

  private:
    // The end of the specialist's tutorial: a hand on the HUD's Result button, and the end once it is used.
    void ControlHelp();
    qm::Handle<qm::Object> loader_;
};
