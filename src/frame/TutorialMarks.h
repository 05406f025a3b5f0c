#pragma once
// Where the running tutorial points and speaks: the pointing hand on show and the speech panel, found among
// the active objects of every scene root. Used by whatever plays a tutorial from outside (the picture tour
// and the tutorial tests).

#include "engine/Handle.h"

namespace qm {
class Object;
}
class PanelHelpController;

class TutorialMarks {
  public:
    // The names the tutorial's hands go by: the tapping hand of a marker, the pointer hand and the hold hint.
    static constexpr const char* kHands[] = {"Hand", "HandHelp", "HandTapHelp"};
    static constexpr const char* kHoldHand = "HandTapHelp";

    // The first active hand that is not scaled away, or nothing.
    static qm::Handle<qm::Object> visibleHand();
    // The first active speech panel, or nothing.
    static qm::Handle<PanelHelpController> speech();
};
