#include "frame/PanelHelpController.h"

#include "engine/Object.h"

void PanelHelpController::setOrientationPanel(const std::string& RightToLeftOrLeftToRight) {
    orientationPanel = RightToLeftOrLeftToRight;
}

void PanelHelpController::setTextView(const std::string& text) {
    textView = text;
    updateText = true;
}

void PanelHelpController::SetStatusHelp(bool isView) {
    shown_ = isView;
    for (const auto& kid : object().children())
        if (kid) kid->setActive(isView);
}

void PanelHelpController::BtnNext_Click() {
    countClick += 1;
}

void PanelHelpController::OnClick() {
    countClick += 1;
}

void PanelHelpController::start() {
    countClick = 0;
}

void PanelHelpController::update() {
    updateText = false;
}
