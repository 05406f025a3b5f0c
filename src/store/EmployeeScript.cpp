/*
 * Shows the shop's three staff slots as figures, badges and cards, and turns taps into changes of
 * that staff. ShopCenterScript owns the data and raises flags in changeStaffs, which lateUpdate
 * takes down as it redraws the slots concerned. indexPopupOpen holds the panel that is open and
 * indexPopupConfirm the member waiting for the firing answer, with -1 for none. While the tutorial
 * runs, tap handlers either ask guideLets first or refuse outright.
 */
#include "store/EmployeeScript.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"
#include "store/StoreFigure.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {
constexpr float kOpenSeconds = 0.3f;

qm::Handle<CommonObjectScript> hud() {
    auto holder = qm::Object::find("CommonObject");
    return holder ? holder->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
}

void click() {
    if (CommonObjectScript::audioControl) CommonObjectScript::audioControl->PlaySound("Click 1");
}

// The panel is activated and set to zero size before the tween, so it never shows at full size
// first; OutBack overshoots slightly before settling at 1.
void grow(qm::Handle<qm::Object> panel) {
    panel->setActive(true);
    panel->setLocalScale(glm::vec3(0.0f));
    qm::Tween::scale(panel, glm::vec3(1.0f), kOpenSeconds).ease(qm::Ease::OutBack);
}

// The panel stays active for the 0.21 s of the tween and is switched off only at its end. The
// handle is tested again there because the panel may be gone by then.
void shrink(qm::Handle<qm::Object> panel) {
    if (!panel || !panel->activeSelf()) return;
    qm::Tween::scale(panel, glm::vec3(0.0f), kOpenSeconds * 0.7f).ease(qm::Ease::InBack).onComplete([panel] {
        if (panel) panel->setActive(false);
    });
}

bool vietnamese() {
    return VariableSystem::language == "Vietnamese";
}
}  // namespace

void EmployeeScript::start() {
    shopcenter = ShopCenterScript::find();
    indexPopupOpen = -1;
    indexPopupConfirm = -1;
    if (giftPopup) giftPopup->setActive(false);
    if (popupConfirm) popupConfirm->setActive(false);
    for (auto& card : cards)
        if (card) card->setActive(false);
    setTexts();
    if (!shopcenter) return;
    if (giftButton) giftButton->setActive(shopcenter->isUsingItemWeather);
    showGift();
    for (int slot = 0; slot < kSlots; ++slot) draw(slot);
}

void EmployeeScript::setTexts() {
    const bool vi = vietnamese();
    if (txtWarningLabel)
        txtWarningLabel->setText(vi ? "Vào thành phố để thuê nhân viên" : "Go to the town to hire staff");
    const std::array<const char*, 4> english{"FIRE", "Do you want to fire this member?", "Agree", "Cancel"};
    const std::array<const char*, 4> local{"SA THẢI", "Bạn muốn sa thải nhân viên này", "Đồng ý", "Hủy bỏ"};
    for (std::size_t text = 0; text < txtPopupConfirm.size(); ++text)
        if (txtPopupConfirm[text]) txtPopupConfirm[text]->setText(vi ? local[text] : english[text]);
    for (auto& fire : txtFire)
        if (fire) fire->setText(vi ? "Sa thải" : "Fire");
}

void EmployeeScript::showGift() {
    auto common = hud();
    if (giftBox)
        giftBox->setSprite(qm::Runtime::sprite(kGiftPictures + (common ? common->itemSelected : "")));
}

// Needs a valid shopcenter and a slot from 0 to 2; the callers check both. Picture folders count
// levels from 0, so a level 1 member uses the folder ending in "0/".
void EmployeeScript::draw(int slot) {
    const Staff& member = shopcenter->staffDatas[slot];
    if (figures[slot]) {
        figures[slot]->object().setActive(!member.isEmpty());
        if (!member.isEmpty()) {
            figures[slot]->pictures =
                kFigures + member.getName() + std::to_string(member.levelStaff - 1) + "/";
            // While a problem is being fixed, the statement is Staff::kFixPrefix followed by the
            // problem. Cutting four characters gives back the problem's own animation, so the cut
            // has to match the length of that prefix.
            figures[slot]->play(member.isFixing() ? member.statement.substr(4) : member.statement);
        }
    }
    if (itemStaff[slot]) {
        const bool badge = member.isFixing();
        itemStaff[slot]->object().setActive(badge);
        if (badge) itemStaff[slot]->setSprite(qm::Runtime::sprite(kBadges + member.statement.substr(4)));
    }
    if (cardNames[slot] && !member.isEmpty())
        cardNames[slot]->setText(shopcenter->dataElement.nameOf(member.typeStaff) + " · " +
                                 (vietnamese() ? "Cấp " : "Level ") + std::to_string(member.levelStaff));
    // Depends on the whole shop, not on this slot, so drawing any slot brings the hint up to date.
    if (txtWarning) txtWarning->setActive(shopcenter->numberOfStaff == 0);
}

void EmployeeScript::redraw(int slot) {
    Staff& member = shopcenter->staffDatas[slot];
    // A card offers firing, which does not go with a member under repair, so it closes once the
    // fix is on.
    if (member.isFixing() && indexPopupOpen == slot) closeOpen();
    // ShopCenterScript::update calls Upgrade when the countdown reaches zero or less; that is how
    // a finished training is told from a running one here.
    if (slot == shopcenter->indexTraining && shopcenter->countTimeTraining <= 0.0f)
        shopcenter->indexTraining = -1;  // the figure of the new level is drawn below
    draw(slot);
}

// Only restarts the animation for the current statement; pictures and badge stay as draw left
// them. A member being fixed is left alone, since the prefixed statement is not played as it
// stands.
void EmployeeScript::ChangeState(int slot) {
    if (!shopcenter || slot < 0 || slot >= kSlots) return;
    const Staff& member = shopcenter->staffDatas[slot];
    if (member.isFixing()) return;
    if (!figures[slot]) {
        qm::log::info("NULL Object");
        return;
    }
    figures[slot]->play(member.statement);
}

void EmployeeScript::lateUpdate() {
    if (!shopcenter) return;
    if (auto common = hud(); common && common->countTimeOneDay == 0.0f) showGift();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!shopcenter->changeStaffs[slot]) continue;
        // Lowered before the redraw, so a flag raised during it is kept for the next frame.
        shopcenter->changeStaffs[slot] = false;
        redraw(slot);
    }
    const bool asked =
        qm::Input::backPressed() || CommonObjectScript::isEndGame || CommonObjectScript::isViewComplete;
    if (asked && !CommonObjectScript::isGuide) {
        // closeConfirm runs only while a popup is marked as shown; closeOpen does nothing when no
        // panel is open.
        if (CommonObjectScript::isViewPoppup) closeConfirm();
        closeOpen();
    }
}

void EmployeeScript::onApplicationResume() {
    if (CommonObjectScript::isGuide) return;
    closeConfirm();
    closeOpen();
}

// One index serves both kinds of panel: 0 to 2 are cards and 3, one past the last slot, is the
// gift panel, which must be tested first because it would overrun cards.
void EmployeeScript::closeOpen() {
    if (indexPopupOpen == kGiftPanel)
        shrink(giftPopup);
    else if (indexPopupOpen >= 0)
        shrink(cards[indexPopupOpen]);
    indexPopupOpen = -1;
}

void EmployeeScript::closeConfirm() {
    // With no confirmation open, the shared isViewPoppup flag is left untouched.
    if (indexPopupConfirm < 0 && !(popupConfirm && popupConfirm->activeSelf())) return;
    indexPopupConfirm = -1;
    if (popupConfirm) popupConfirm->setActive(false);
    CommonObjectScript::isViewPoppup = false;
}

void EmployeeScript::openCard(int slot) {
    if (!cards[slot]) return;
    grow(cards[slot]);
    indexPopupOpen = slot;
}

void EmployeeScript::Staff_Click(int slot) {
    if (!shopcenter || slot < 0 || slot >= kSlots || indexPopupConfirm >= 0) return;
    click();
    // guideLets also advances the tutorial when it accepts a tap, so it must be asked once per
    // tap.
    if (!guideLets("Staff_Click", slot)) return;
    Staff& member = shopcenter->staffDatas[slot];
    if (member.isEmpty()) return;
    if (indexPopupOpen == slot) {
        closeOpen();
        return;
    }
    closeOpen();
    if (member.isFixing()) return;
    if (!member.hasProblem()) {
        openCard(slot);
        return;
    }
    // A tap on a member with a problem starts the fix instead of opening the card. "sick" becomes
    // the prefix plus "sick", and draw shows the matching badge at once, without waiting for a
    // changeStaffs flag.
    member.statement = Staff::kFixPrefix + member.statement;
    draw(slot);
}

void EmployeeScript::FireStaff() {
    if (!guideLets("FireStaff", -1)) return;
    if (indexPopupOpen < 0 || indexPopupOpen == kGiftPanel) {
        qm::log::info("indexPopup có vấn đề");
        return;
    }
    // Copied before closeOpen, which resets indexPopupOpen to -1 and would lose the member to be
    // fired.
    indexPopupConfirm = indexPopupOpen;
    closeOpen();
    if (popupConfirm) grow(popupConfirm);
    CommonObjectScript::isViewPoppup = true;
    click();
}

void EmployeeScript::Popup_Fire(const std::string& button) {
    const bool ok = button == kOk;
    // The button decides which name the tutorial is asked about, so OK and Cancel can be allowed
    // separately.
    if (!guideLets(ok ? "Popup_Fire" : "Popup_Cancel", indexPopupConfirm)) return;
    if (ok && shopcenter && indexPopupConfirm >= 0) {
        // Must come before the index is reset below, as it names the slot to fire.
        shopcenter->fire(indexPopupConfirm);
    }
    indexPopupConfirm = -1;
    click();
    if (popupConfirm) popupConfirm->setActive(false);
    CommonObjectScript::isViewPoppup = false;
}

void EmployeeScript::GiftBox_Click() {
    if (!guideLets("GiftBox_Click", -1)) return;
    click();
    if (indexPopupOpen == kGiftPanel) {
        closeOpen();
        return;
    }
    // With nobody hired the gift panel does not open, and a card that is open stays open.
    if (!shopcenter || shopcenter->numberOfStaff == 0 || !giftPopup) return;
    closeOpen();
    grow(giftPopup);
    indexPopupOpen = kGiftPanel;
}

void EmployeeScript::ItemWeather_Click(const std::string& gift) {
    if (!guideLetsGift(gift)) return;
    closeOpen();
    // Stored before showGift, which builds the box picture from itemSelected: "Kem" gives
    // "Store/ItemWeather/Hop_Kem".
    if (auto common = hud()) common->itemSelected = gift;
    showGift();
    click();
}

void EmployeeScript::BG_Click() {
    if (CommonObjectScript::isGuide) return;
    closeOpen();
}

void EmployeeScript::NavigateCity() {
    if (CommonObjectScript::isGuide) return;
    if (auto common = hud()) common->City_Click();
}
