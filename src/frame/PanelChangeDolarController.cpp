/*
 * Turns the shortfall in coinNeed into an offer when the panel is enabled, and trades it on OK.
 * Every way of closing goes through CancelButton_Click(), which starts the closing motion;
 * DestroyGameObj() then hides the panel. As the panel is hidden and not destroyed, onEnable() has
 * to reset its state for each opening.
 */
#include "frame/PanelChangeDolarController.h"

#include "engine/Object.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "frame/PopupTriggers.h"
#include "shell/AudioControl.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

#include <algorithm>
#include <string>

namespace {

void setText(const qm::Handle<qm::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

int PanelChangeDolarController::diamondsFor(int dollars) {
    // Rounds up: 200 dollars give 399 / 200 = 1, 201 give 400 / 200 = 2, and 450 give 3. A
    // shortfall of zero or less still asks for one diamond.
    return std::max(1, (dollars + kDollarsADiamond - 1) / kDollarsADiamond);
}

void PanelChangeDolarController::onEnable() {
    commonObject = object().getInParent<CommonObjectScript>();
    CommonObjectScript::isViewPoppup = true;
    // coinNeed has to be set before the panel is activated, since the offer is worked out only
    // here.
    diamondChange = diamondsFor(coinNeed);
    coinAdd = diamondChange * kDollarsADiamond;
    setText(arrayLabel[4], std::to_string(coinAdd));
    setText(arrayLabel[5], std::to_string(diamondChange));
    acted_ = false;
    closing_ = false;
    openedFrame_ = PopupTriggers::now();
    if (auto black = object().child("Black")) black->setActive(true);
    DialogMotion::open(object().child("Main"));
}

void PanelChangeDolarController::start() {
    commonObject = object().getInParent<CommonObjectScript>();
    if (auto manager = qm::Object::find("AudioControl")) audioControl = manager->get<AudioControl>();
    if (!FactoryScenesController::languageVardek) return;
    const TextTable& texts = *FactoryScenesController::languageVardek;
    setText(arrayLabel[0], texts["CHANGEDOLAR"]);
    setText(arrayLabel[1], texts["COMFIRCHANGEDOLAR"]);
    setText(arrayLabel[2], texts["AGREE"]);
    setText(arrayLabel[3], texts["CANCEL"]);
}

void PanelChangeDolarController::update() {
    if (!closing_ && PopupTriggers::closeNow(openedFrame_)) CancelButton_Click();
}

void PanelChangeDolarController::onApplicationResume() {
    if (!closing_) CancelButton_Click();
}

void PanelChangeDolarController::OKButton_Click() {
    if (acted_ || closing_) return;
    // Set before the trade so that a second tap cannot trade again.
    acted_ = true;
    AudioControl::DPlaySound(CommonObjectScript::kClick);
    // With too few diamonds nothing is traded, yet the panel still closes.
    if (VariableSystem::diamond >= diamondChange) AddCommonObject(coinAdd, -diamondChange);
    CancelButton_Click();
}

void PanelChangeDolarController::AddCommonObject(int dollars, int diamonds) {
    if (!commonObject) return;
    commonObject->AddDollar(dollars);
    commonObject->AddDiamond(diamonds);
}

void PanelChangeDolarController::CancelButton_Click() {
    if (closing_) return;
    closing_ = true;
    AudioControl::DPlaySound(CommonObjectScript::kClick);
    // The motion may outlive the panel, so the callback holds a handle and checks it.
    auto self = handleAs<PanelChangeDolarController>();
    DialogMotion::close(object().child("Main"), [self] {
        if (self) self->DestroyGameObj();
    });
    // Cleared at once, while isViewPoppup stays set until the panel is hidden.
    if (commonObject) commonObject->isOpennew = false;
}

void PanelChangeDolarController::DestroyGameObj() {
    object().setActive(false);
    CommonObjectScript::isViewPoppup = false;
}
