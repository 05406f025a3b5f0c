#pragma once
// The moves of a mission's business, one at a time, the same for every mission file: read off the game's
// state what needs doing (a ripe cell to harvest, a sick one to heal, an empty one to plant; a machine to
// buy or feed; staff to wake), do it in the scene where it is done, and go to the scene with the most to do
// when the one shown has nothing left.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Errands.h"
#include "Style.h"
#include "Tutor.h"

class FarmCenterScript;
class MachineController;

namespace qm::autoplay {

// A machine and a product whose press its ring ignored: not asked of that machine again in the mission.
using Refused = std::set<std::pair<const MachineController*, int>>;

class Business {
  public:
    explicit Business(const Style& style) : style_(style) {}

    // The next press, or nothing when there is nothing to do just now.
    std::optional<Tutor::Move> next();

  private:
    std::optional<Tutor::Move> farm();
    std::optional<Tutor::Move> factory();
    std::optional<Tutor::Move> store();
    std::optional<Tutor::Move> town();
    // A HUD button to another scene that has something to do, or nothing.
    std::optional<Tutor::Move> elsewhere(const std::string& scene);
    std::optional<Tutor::Move> buyMachine(const std::vector<MachineController*>& standing);
    int breedFor(const FarmCenterScript& sim, int group) const;
    bool farmHasWork() const;
    void report() const;
    bool factoryHasWork() const;

    const Style& style_;
    Errands errands_;
    int planted_ = 0;    // plantings so far, to share the cells among the mission's breeds
    int menuCell_ = -1;  // the cell whose planting menu was asked for
    MachineController* ringMachine_ = nullptr;  // the machine whose product ring is open
    MachineController* selling_ = nullptr;      // the machine being sold to make room for a better one
    int ringWants_ = 0;             // the machine kind or product that the ring being opened is for
    int hiredSeen_ = 0;             // members hired when the staff house was last looked at
    int hireTries_ = 0;             // hire presses in this visit of the staff house
    int moves_ = 0;                 // calls so far, for the business line in the log
    int sinceFactory_ = 0;          // idle moves since the factory was last looked at
    Refused refused_;               // machine and product pairs whose presses the machine ignored
    int pressedFor_ = 0;            // the product last pressed in a machine's ring
    int queuedBefore_ = 0;          // that machine's queue before the press
    int fruitless_ = 0;             // presses in a row that left the queue as it was
    bool tappedUnderRing_ = false;  // the last move tapped a machine while another's ring stood open
    std::set<std::string> seen_;    // scenes in which the player found nothing to do, logged once
};

}  // namespace qm::autoplay
