#pragma once
// The offer to unlock a locked farm cell for diamonds: title, question, price, OK and Cancel. OK pays, opens
// the cell and counts it for the mission, once per opening, however often it is tapped.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class CommonObjectScript;
class PlantControlScript;
namespace qm {
class Label;
}

class PopupImproveField : public qm::Component {
  public:
    static constexpr const char* kName = "PopupConfirmFarm";
    static constexpr int kTutorialMission = 8;

    int price = 1;
    int index = 0;
    // Title, question, price, OK and Cancel.
    std::vector<qm::Handle<qm::Label>> labelsinPopup;
    qm::Handle<PlantControlScript> plantScript;
    qm::Handle<CommonObjectScript> common;

    void setPrice(int cell, int cost, PlantControlScript& screen);
    void OK_Click();
    void Cancel_Click();
    // The end of the closing animation.
    void DeActive();
    bool closing() const { return closing_; }

    void onEnable() override;

  private:
    void close();
    bool closing_ = false;
    bool acted_ = false;
};
