#pragma once
// The staff house popup of the town: the four staff kinds, the chosen kind's portrait, level, stats and
// price, and one button that hires the kind into a free counter of the store or trains the hired member to
// the next level. Every stat shown is the one passed on, since the staff table draws its ranges afresh at
// each read. All state lives in the store.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "town/TownPopup.h"

class ShopCenterScript;
class StaffTimerScript;
namespace qm {
class Button;
class Label;
class Object;
class UiSprite;
}  // namespace qm

class StaffHouseControllScript : public TownPopup {
  public:
    static constexpr int kKinds = 4;
    static constexpr int kMostStaff = 3;
    static constexpr int kTopLevel = 4;
    static constexpr float kBarFull = 100.0f;
    static constexpr const char* kPortraits = "Store/Portrait/";
    static constexpr const char* kMessage = "textShow";
    static constexpr float kNoteSeconds = 2.0f;

    enum LabelIndex : int {
        kTitle = 0,
        kNameCaption = 1,
        kName = 2,
        kLevelCaption = 3,
        kLevel = 4,
        kFocusCaption = 5,
        kFocus = 6,
        kHealthCaption = 7,
        kHealth = 8,
        kMentalCaption = 9,
        kMental = 10,
        kCostCaption = 11,
        kCost = 12,
        kButton = 13,
        kFocusGain = 14,
        kHealthGain = 15,
        kMentalGain = 16,
        kUnlock = 17,
        kLabels = 18
    };

    std::array<qm::Handle<qm::Label>, kLabels> labelsInPopup;
    // The bars of focus, health and mental, then the portrait.
    std::array<qm::Handle<qm::UiSprite>, 4> KhungValues;
    // The level as stars under the portrait.
    std::array<qm::Handle<qm::UiSprite>, kTopLevel> levelStars;
    qm::Handle<qm::Button> BtnInPopup;
    std::array<qm::Handle<qm::Button>, kKinds> iconStaffs;
    qm::Handle<qm::Object> details;
    qm::Handle<qm::Object> messages;
    // The reason a tap of the button was refused, named "textShow".
    qm::Handle<qm::Label> note;
    qm::Handle<StaffTimerScript> staffTimer;
    qm::Handle<ShopCenterScript> shopcenter;
    std::string language;
    std::int32_t level = 0, speed = 0, health = 0, mental = 0, percent = 0, cost = 0;
    std::int32_t speedTrain = 0, healthTrain = 0, mentalTrain = 0, percentTrain = 0;
    int index = 0;
    int oldIndex = 0;

    // A tap on the icon of `kind` (1 to 4); ignored during the town tutorial.
    void Icon_Click(int kind);
    // Selects kind `id`, or redraws the selected kind with -1.
    void staff_Click(int id);
    void HireOrTrain_Click();
    void Exit_Click();
    void Destroy() { Invisible(); }
    // The end of the closing: values still floating go with the popup.
    void Invisible() override;

    void awake() override;
    void onEnable() override;
    // Ignored while the town tutorial waits for the Hire or Train button.
    void ButtonCloseClick() override;

  protected:
    // The town tutorial in the popup: the pointer on Hire or Train, and the step it waits at.
    void followTutorial() override;
    const char* closingState() const override { return "InVisible"; }

  private:
    bool helpWaitsForButton() const;
    // The tutorial's own moves when Hire or Train is tapped; false when the tap is not for it.
    bool helpTakesButton();
    bool vietnamese() const { return language == "Vietnamese"; }
    void drawKind();
    void drawLocked();
    void showDetails(bool shown);
    void drawHired(int slot);
    void drawForHire();
    void showStats();
    void trainingOffer();
    void setButton(bool train, bool usable);
    void hire();
    void train();
    bool pay(std::int32_t price);
    void message(const std::string& english, const std::string& local);
};
