#pragma once
// The moves that the mission's target lines ask for beside the plain business of growing, making and
// selling: cells and floor slots to unlock for a diamond, technology upgrades, staff to train, spins of the
// lucky wheel, the weather gift to put in the store's gift box, and goods to buy in the supermarket that the
// mission sells but cannot make. Each is done in the scene where it is done, and only when it can be paid.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "Tutor.h"

class ShopCenterScript;

namespace qm::autoplay {

class Errands {
  public:
    // The next press of an errand in the scene shown, or nothing.
    std::optional<Tutor::Move> in(const std::string& scene);
    // The HUD button to a scene where an errand waits, or nothing.
    std::optional<Tutor::Move> elsewhere(const std::string& scene) const;
    // True while an errand's popup must be waited out (the wheel turning, an upgrade closing its popup):
    // the player taps nothing else meanwhile.
    bool holding() const { return holding_; }

    // Members the store should have for the training target: those still to train need a counter each.
    static int membersForTraining(const ShopCenterScript& store);

  private:
    // Presses of errands in one scene that a mission allows: an errand that the game does not take is not
    // pressed for ever.
    static constexpr int kMostPresses = 400;
    static constexpr int kClosingWaits = 20;  // looks given to a town popup's closing before going on

    bool spent(const std::string& scene) const;
    std::optional<Tutor::Move> farm();
    std::optional<Tutor::Move> factory();
    std::optional<Tutor::Move> store();
    std::optional<Tutor::Move> town();
    std::optional<Tutor::Move> inPopup(bool& open);

    bool holding_ = false;
    int closingWaits_ = 0;       // looks given so far to a closing popup
    bool noLockedSlot_ = false;  // the floor was looked over and has no slot left to unlock
    std::map<std::string, int> presses_;
    std::set<int>
        refused_;  // technology ids whose upgrade the popup did not offer  // errand presses by scene
};

}  // namespace qm::autoplay
