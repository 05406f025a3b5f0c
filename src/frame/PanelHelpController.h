#pragma once
// The speech panel of every tutorial: the help character and a one-line speech bubble that slides in from one
// side, counts the player's taps on it and can be hidden with everything under it.

#include <string>

#include "engine/Component.h"

class PanelHelpController : public qm::Component {
  public:
    std::string orientationPanel = "RightToLeft";
    bool updateText = false;
    std::string textView;
    int countClick = 0;

    void setOrientationPanel(const std::string& RightToLeftOrLeftToRight);
    void setTextView(const std::string& text);
    void SetStatusHelp(bool isView);
    void BtnNext_Click();
    void OnClick();
    bool shown() const { return shown_; }

    void start() override;
    void update() override;

  private:
    bool shown_ = true;
};
