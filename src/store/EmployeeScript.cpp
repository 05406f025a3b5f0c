#include "store/EmployeeScript.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "store/ShopCenterScript.h"
#include "store/StoreFigure.h"
#include "ui/UiSprite.h"

namespace {
constexpr int kGiftPanel = 3;
constexpr float kBadgeShown = 1.0f;

qm::Handle<CommonObjectScript> hud() {
    auto holder = qm::Object::find("CommonObject");
    return holder ? holder->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
}

void click() {
    if (CommonObjectScript::audioControl) CommonObjectScript::audioControl->PlaySound("Click 1");
}
}  // namespace

void EmployeeScript::start() {
    shopcenter = ShopCenterScript::find();
    indexPopupOpen = -1;
    if (giftPopup) giftPopup->setActive(false);
    if (!shopcenter) return;
    if (giftBox) giftBox->object().setActive(shopcenter->isUsingItemWeather);
    showGift();
    for (int slot = 0; slot < kSlots; ++slot) draw(slot);
}

void EmployeeScript::showGift() {
    auto common = hud();
    if (giftBox)
        giftBox->setSprite(qm::Runtime::sprite(kGiftPictures + (common ? common->itemSelected : "")));
}

void EmployeeScript::draw(int slot) {
    const Staff& member = shopcenter->staffDatas[slot];
    if (figures[slot]) {
        figures[slot]->object().setActive(!member.isEmpty());
        if (!member.isEmpty()) {
            figures[slot]->pictures =
                "Store/Staff/" + member.getName() + std::to_string(member.levelStaff - 1) + "/";
            const std::string shown = member.isFixing() ? member.statement.substr(4) : member.statement;
            figures[slot]->play(shown);
        }
    }
    if (itemStaff[slot]) {
        const bool badge = member.isFixing();
        itemStaff[slot]->object().setActive(badge);
        if (badge)
            itemStaff[slot]->setSprite(qm::Runtime::sprite("Store/Badge/" + member.statement.substr(4)));
        (void)kBadgeShown;
    }
    if (txtWarning) txtWarning->setActive(shopcenter->numberOfStaff == 0);
}

void EmployeeScript::lateUpdate() {
    if (!shopcenter) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!shopcenter->changeStaffs[slot]) continue;
        shopcenter->changeStaffs[slot] = false;
        if (slot == shopcenter->indexTraining && shopcenter->countTimeTraining <= 0.0f)
            shopcenter->indexTraining = -1;
        draw(slot);
    }
    if (auto common = hud(); common && common->countTimeOneDay == 0.0f) showGift();
}

void EmployeeScript::Staff_Click(int slot) {
    if (!shopcenter || slot < 0 || slot >= kSlots || CommonObjectScript::isViewPoppup) return;
    if (!guideTakesStaff(slot)) return;
    click();
    Staff& member = shopcenter->staffDatas[slot];
    if (member.isEmpty() || member.isFixing()) return;
    if (member.hasProblem()) {
        member.statement = Staff::kFixPrefix + member.statement;
        draw(slot);
    }
}

void EmployeeScript::GiftBox_Click() {
    if (!giftPopup || !guideTakesGiftBox()) return;
    click();
    const bool open = giftPopup->activeSelf();
    if (!open && (!shopcenter || shopcenter->numberOfStaff == 0)) return;
    giftPopup->setActive(!open);
    indexPopupOpen = open ? -1 : kGiftPanel;
}

void EmployeeScript::ItemWeather_Click(const std::string& gift) {
    if (!guideTakesGift(gift)) return;
    if (giftPopup) giftPopup->setActive(false);
    indexPopupOpen = -1;
    if (auto common = hud()) common->itemSelected = gift;
    showGift();
    click();
}

void EmployeeScript::BG_Click() {
    if (giftPopup) giftPopup->setActive(false);
    indexPopupOpen = -1;
}
