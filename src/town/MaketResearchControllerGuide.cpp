// The market research in the town tutorials: the specialist's research (its form, its first item, Apply)
// and the field trip to the village (its form, Apply). While a step waits in the popup a hand points at what
// to tap, other forms and items are refused and the popup stays open.

#include "frame/TutorialGate.h"
#include "shell/VariableSystem.h"
#include "town/MaketResearchController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"

namespace {

// The research has three steps: 4 for the form, 5 for the item and 6 for Apply. An accepted Apply
// leaves step 7, the number MaketResearchResultController waits for, so the two files must change
// together.
constexpr int kSpecialistMission = 11;
constexpr int kFieldTripMission = 50;
// The specialist's steps: its form, its first item, Apply; the field trip's: its form, Apply.
constexpr int kSpecialistForm = 4;
// The field trip has two steps, 2 for its form and 3 for Apply, which then leaves step 4.
constexpr int kFieldTripForm = 2;

// An unset widget gives an empty handle instead of being dereferenced, and followTutorial skips
// such handles.
template <class Widget>
qm::Handle<qm::Object> objectOf(const qm::Handle<Widget>& widget) {
    return widget ? widget->objectHandle() : qm::Handle<qm::Object>();
}

}  // namespace

// The check comes first because it also moves the tutorial step on when the tap is the expected
// one. Outside the tutorials it lets every form through.
void MaketResearchController::Specialist_Click() {
    if (helpTakesForm(0)) selectForm(0);
}

void MaketResearchController::City_Click() {
    if (helpTakesForm(1)) selectForm(1);
}

void MaketResearchController::ParticalTrip_Click() {
    if (helpTakesForm(kFieldTrip)) selectForm(kFieldTrip);
}

void MaketResearchController::Testing_Click() {
    if (helpTakesForm(kTesting)) selectForm(kTesting);
}

// Mission and step pick at most one widget. In mission 11 at step 5 that is the first item, so the
// hand leaves the two forms and Apply and points at the item. At a step that belongs to no widget
// here, `wanted` is empty and all four lose the hand.
void MaketResearchController::followTutorial() {
    if (!TownScenesController::isHelp) return;
    const auto form = objectOf(buttonForms[0]);
    const auto trip = objectOf(buttonForms[kFieldTrip]);
    const auto item = objectOf(buttonItem[0]);
    const auto apply = objectOf(buttonApply);
    const bool specialist = TutorialGate::in(kSpecialistMission);
    const bool fieldTrip = TutorialGate::in(kFieldTripMission);
    const int step = TutorialGate::step();
    const qm::Handle<qm::Object> wanted = specialist && step == kSpecialistForm       ? form
                                          : specialist && step == kSpecialistForm + 1 ? item
                                          : specialist && step == kSpecialistForm + 2 ? apply
                                          : fieldTrip && step == kFieldTripForm       ? trip
                                          : fieldTrip && step == kFieldTripForm + 1
                                              ? apply
                                              : qm::Handle<qm::Object>();
    for (const auto& at : {form, trip, item, apply})
        if (at && at != wanted) TutorialGate::unpoint(at);
    if (wanted) TutorialGate::point(wanted);
}

// Holds during steps 4 to 6 of mission 11 and steps 2 to 3 of mission 50. The step that
// helpTakesApply sets, 7 or 4, lies just past the range, so an accepted Apply also lets the popup
// close again.
bool MaketResearchController::helpHoldsPopup() const {
    const int step = TutorialGate::step();
    return (TutorialGate::in(kSpecialistMission) && step >= kSpecialistForm && step <= kSpecialistForm + 2) ||
           (TutorialGate::in(kFieldTripMission) && step >= kFieldTripForm && step <= kFieldTripForm + 1);
}

// Accepting a tap uses up its step, so call this once per tap: a second call for the same form
// would find step 5 or 3 and refuse.
bool MaketResearchController::helpTakesForm(int form) {
    if (!TownScenesController::isHelp) return true;
    if (TutorialGate::at(kSpecialistMission, kSpecialistForm) && form == 0) {
        TutorialGate::setStep(kSpecialistForm + 1);
        return true;
    }
    if (TutorialGate::at(kFieldTripMission, kFieldTripForm) && form == kFieldTrip) {
        TutorialGate::setStep(kFieldTripForm + 1);
        return true;
    }
    // A refused form still gives the click sound, while a refused item or Apply is silent in its
    // own check.
    TownPopups::play(TownPopups::kClick);
    return false;
}

bool MaketResearchController::helpTakesItem(int slot) {
    if (!TownScenesController::isHelp) return true;
    if (!TutorialGate::at(kSpecialistMission, kSpecialistForm + 1) || slot != 0) return false;
    TutorialGate::setStep(kSpecialistForm + 2);
    return true;
}

bool MaketResearchController::helpTakesApply() {
    if (!TownScenesController::isHelp) return true;
    if (TutorialGate::at(kSpecialistMission, kSpecialistForm + 2)) {
        TutorialGate::setStep(kSpecialistForm + 3);
    } else if (TutorialGate::at(kFieldTripMission, kFieldTripForm + 1)) {
        TutorialGate::setStep(kFieldTripForm + 2);
    } else {
        return false;
    }
    // The hand is taken off at once, as the step has already moved past the popup.
    TutorialGate::unpoint(objectOf(buttonApply));
    return true;
}

void MaketResearchController::ButtonCloseClick() {
    if (helpHoldsPopup()) return;
    TownPopup::ButtonCloseClick();
}
