/*
 * Lets the player choose a form of market research and, for some forms, an item in it, then
 * carries it out. selectForm() and selectItem() keep the choice in `idButton` and `idButtonItem`,
 * which applyForm() reads later, so the choice survives the warning panel in between.
 * Apply_Click() goes through that panel when an earlier result is still waiting, otherwise
 * straight to applyForm(), which opens another popup, leaves for the village or starts a timed
 * research. `iDPre` and `iDItemPre` hold the highlighted buttons, -1 meaning none.
 */
#include "town/MaketResearchController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogAchievement.h"
#include "missions/MissionData.h"
#include "shell/DString.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "town/OptionButtons.h"
#include "town/TimerController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <fmt/format.h>

using Assets::Scripts::Common::MissionData;

void MaketResearchController::onEnable() {
    TownPopup::onEnable();
    isCloseClick = false;
    if (listSpriteItem.empty()) listSpriteItem = qm::Runtime::sprites(kPictures);
    const auto& forms = TownScenesController::MaketResearchInforType;
    const char* keys[] = {"MARKETRESEARCH", "Percent", "Time", "Cost", "Apply"};
    for (std::size_t at = 0; at < labelOther.size(); ++at)
        if (labelOther[at]) labelOther[at]->setText(TownScenesController::text(keys[at]));
    // All forms are locked first and the mission's own are opened after, so a form opened in an
    // earlier visit does not stay open.
    for (std::size_t form = 0; form < buttonForms.size(); ++form) {
        if (labelButtonForms[form] && form < forms.size()) labelButtonForms[form]->setText(forms[form].name);
        if (buttonForms[form])
            OptionButtons::locked(*buttonForms[form], labelButtonForms[form], texttureLockForms[form]);
    }
    if (MissionData::townDataMission)
        for (const int form : MissionData::townDataMission->typesResearch)
            if (form >= 0 && form < kForms && buttonForms[static_cast<std::size_t>(form)])
                OptionButtons::open(*buttonForms[static_cast<std::size_t>(form)],
                                    labelButtonForms[static_cast<std::size_t>(form)],
                                    texttureLockForms[static_cast<std::size_t>(form)]);
    // No form counts as highlighted now, so selectForm() will not reopen a button that was just
    // locked.
    iDPre = -1;
    selectForm(0, false);
}

void MaketResearchController::selectForm(int form, bool sound) {
    if (sound) TownPopups::play(TownPopups::kClick);
    const auto at = static_cast<std::size_t>(form);
    if (!buttonForms[at]) return;
    const auto& forms = TownScenesController::MaketResearchInforType;
    // Puts the previous form back to its plain open look. `iDPre` is only set after the button was
    // found and unlocked, so the button needs no check here.
    auto restore = [this] {
        if (iDPre >= 0)
            OptionButtons::open(*buttonForms[static_cast<std::size_t>(iDPre)],
                                labelButtonForms[static_cast<std::size_t>(iDPre)],
                                texttureLockForms[static_cast<std::size_t>(iDPre)]);
    };
    // A locked form shows only its unlock note and is not remembered in `iDPre`; otherwise the
    // next restore() would give it the open look.
    if (OptionButtons::isLocked(*buttonForms[at])) {
        if (labelInfor)
            labelInfor->setText(TownScenesController::text("Unlock") + std::to_string(kLockNote[at]));
        if (panelLabelInfor) panelLabelInfor->setActive(false);
        if (itemList) itemList->setActive(false);
        if (formScene) formScene->object().setActive(false);
        restore();
        iDPre = -1;
        return;
    }
    if (iDPre != form) restore();
    OptionButtons::selected(*buttonForms[at], labelButtonForms[at]);
    iDPre = form;
    idButton = form;
    const bool items = form < kFieldTrip;
    if (panelLabelInfor) panelLabelInfor->setActive(items);
    if (itemList) itemList->setActive(items);
    if (formScene) {
        formScene->object().setActive(!items);
        if (!items) formScene->setSprite(qm::Runtime::sprite(kFormScenes + std::to_string(form)));
    }
    if (labelInfor && at < forms.size()) labelInfor->setText(forms[at].infor);
    if (!items) return;
    for (int slot = 0; slot < kItems; ++slot) {
        // Pictures lie in one flat list, kItems per form, numbered like the rows in selectItem():
        // slot 2 of form 1 is picture kItems + 2.
        const auto picture = static_cast<std::size_t>(kItems * form + slot);
        if (buttonItem[static_cast<std::size_t>(slot)] && picture < listSpriteItem.size())
            if (auto sprite = buttonItem[static_cast<std::size_t>(slot)]->object().child("Picture"))
                sprite->get<qm::UiSprite>()->setSprite(listSpriteItem[picture]);
    }
    iDItemPre = -1;
    selectItem(0);
}

void MaketResearchController::Item_Click(int slot) {
    TownPopups::play(TownPopups::kClick);
    if (helpTakesItem(slot)) selectItem(slot);
}

void MaketResearchController::selectItem(int slot) {
    idButtonItem = slot + kItems * idButton;
    if (iDItemPre >= 0 && buttonItem[static_cast<std::size_t>(iDItemPre)])
        OptionButtons::open(*buttonItem[static_cast<std::size_t>(iDItemPre)], {}, {});
    if (buttonItem[static_cast<std::size_t>(slot)])
        OptionButtons::selected(*buttonItem[static_cast<std::size_t>(slot)], {});
    iDItemPre = slot;
    const auto& items = TownScenesController::ListMaketResearchItem;
    // Without a row the labels keep their last text; startResearch() refuses the same index, so
    // nothing can be bought under it.
    if (idButtonItem >= static_cast<int>(items.size())) return;
    const MaketResearchItem& item = items[static_cast<std::size_t>(idButtonItem)];
    if (arrayInforItemLabel[0])
        arrayInforItemLabel[0]->setText(fmt::format("{}-{}%", item.precisionMin, item.precisionMax));
    const std::string time = TownPopups::hoursText(item.time);
    if (arrayInforItemLabel[1])
        arrayInforItemLabel[1]->setText(time.empty() ? TownScenesController::text("Immediately") : time);
    // A non-zero diamond price decides both the number and the icon: `imageCost[0]` goes with
    // diamonds, `imageCost[1]` with coins.
    const bool diamonds = item.costDiamond != 0;
    if (arrayInforItemLabel[2])
        arrayInforItemLabel[2]->setText(diamonds
                                            ? std::to_string(item.costDiamond)
                                            : DString::ConvertToMoneyString(std::to_string(item.costCoin)));
    if (textureCost && imageCost[diamonds ? 0 : 1]) textureCost->setSprite(imageCost[diamonds ? 0 : 1]);
}

bool MaketResearchController::hasEarlierResult() const {
    auto hud = TownPopups::hud();
    auto button = hud ? hud->object().child("Btn_Result") : qm::Handle<qm::Object>();
    // The HUD's result button being switched on is the sign that a result is waiting; with no HUD
    // or no button the answer is false.
    return button && button->activeSelf();
}

void MaketResearchController::Apply_Click() {
    TownPopups::play(TownPopups::kClick);
    if (closing_ || !helpTakesApply()) return;
    // Nothing is started here: the choice waits until the panel is answered. Without a panel the
    // form is applied at once.
    if (hasEarlierResult() && panelCofirmApply) {
        isApply = false;
        // The warning speaks the language chosen now, not the one the scene was built in.
        const std::string texts[] = {TownScenesController::text("WARNING"),
                                     TownScenesController::text("NoteWarning"),
                                     TownPopups::factoryText("AGREE"), TownPopups::factoryText("CANCEL")};
        for (std::size_t at = 0; at < labelComfirm.size(); ++at)
            if (labelComfirm[at]) labelComfirm[at]->setText(texts[at]);
        panelCofirmApply->setActive(true);
        return;
    }
    applyForm();
}

void MaketResearchController::applyForm() {
    if (idButton == kTesting) {
        if (maketPopup) maketPopup->setActive(true);
        object().setActive(false);
        // Written last, from whether the other popup really opened, so that the flag does not stay
        // true with nothing on screen.
        CommonObjectScript::isViewPoppup = maketPopup && maketPopup->activeSelf();
        return;
    }
    if (idButton == kFieldTrip) {
        fieldTrip();
        return;
    }
    // The popup closes even when startResearch() refuses, since its return value is not used.
    startResearch(idButtonItem);
    Invisible();
}

// The refusals come before the first change, so a false return means no busy flag, no timer and no
// charge.
bool MaketResearchController::startResearch(int k) {
    const auto& items = TownScenesController::ListMaketResearchItem;
    if (k < 0 || k >= static_cast<int>(items.size())) {
        qm::log::error("{}: no row for item {}; nothing is charged", TownScenesController::kResearchItems, k);
        return false;
    }
    const MaketResearchItem& item = items[static_cast<std::size_t>(k)];
    auto hud = TownPopups::hud();
    if (!hud) return false;
    // The tutorial's research is a gift, so that a player with no diamonds still sees its result.
    const bool gift = TownScenesController::isHelp;
    // With 300 dollars against a price of 500 the HUD is given the missing 200; when the item has
    // no coin price and diamonds are short, nothing but the refusal happens.
    if (!gift && (CommonObjectScript::dollar < item.costCoin || VariableSystem::diamond < item.costDiamond)) {
        if (item.costCoin != 0) hud->ChangeDolar(item.costCoin - CommonObjectScript::dollar);
        return false;
    }
    TownScenesController::townsBusy[TownScenesController::kMaketResearch] = true;
    // The first kItems rows belong to form 0 and run with a duration of 0; later rows take their
    // own time.
    auto timer = TimerController::Create(TimerController::kMaketResearch,
                                         k < kItems ? 0.0f : static_cast<float>(item.time), item.precisionMin,
                                         item.precisionMax);
    timer->object().setPosition(kTimerAt);
    DialogAchievement::AddDataAchievement(k < kItems ? kSpecialistAchievement : kCityAchievement, 1);
    // Has to match the check above: a gift skips both the test and the payment, so a player
    // without money is not charged.
    if (!gift) {
        hud->AddDollar(-item.costCoin);
        hud->AddDiamond(-item.costDiamond);
    }
    VilageResearchController::ResetVilage();
    return true;
}

// A trip charges nothing and makes no timer. The result button is switched on before the scene is
// left, and the popup hides itself directly and reports closed() instead of going through
// Invisible().
void MaketResearchController::fieldTrip() {
    if (auto hud = TownPopups::hud()) {
        hud->ResultButtonVisible();
        hud->typeReasearch = 1;
    }
    VilageResearchController::ResetVilage();
    DialogAchievement::AddDataAchievement(kFieldTripAchievement, 1);
    object().setActive(false);
    TownPopups::closed();
    LoadingScene::ShowLoadingScene(kVillage, true);
}

void MaketResearchController::Colse_Click() {
    if (TownScenesController::isHelp) {
        TownPopups::play(TownPopups::kClick);
        return;
    }
    isCloseClick = true;
    ButtonCloseClick();
}

void MaketResearchController::Invisible() {
    // The warning is switched off along with the popup, or it could still be showing at the next
    // opening.
    if (panelCofirmApply) panelCofirmApply->setActive(false);
    TownPopup::Invisible();
}

void MaketResearchController::OKComfirm_ClickComfirm() {
    TownPopups::play(TownPopups::kClick);
    iDButtonComfirmApply = 1;
    if (isApply) return;
    isApply = true;
    EndAnimationComrfirm();
}

// Cancelling closes the whole research popup, not just the warning, as an answer other than 1 ends
// in Invisible().
void MaketResearchController::CancelComfirm_Click() {
    TownPopups::play(TownPopups::kClick);
    iDButtonComfirmApply = 2;
    EndAnimationComrfirm();
}

void MaketResearchController::EndAnimationComrfirm() {
    if (panelCofirmApply) panelCofirmApply->setActive(false);
    if (iDButtonComfirmApply == 1) {
        applyForm();
    } else {
        Invisible();
    }
    isApply = false;
}
