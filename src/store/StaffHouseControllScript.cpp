/*
 * Drives the popup where staff are looked at, hired and trained. Choosing an icon sets the current
 * kind, and drawKind then shows it as locked, hired or for hire, copying level, stats and price
 * into the popup's fields. The single button acts on those copied fields, so the drawing has to
 * come before a press. Money is taken here first, and the store then makes the change to its
 * members.
 */
#include "store/StaffHouseControllScript.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "frame/AddValueScript.h"
#include "frame/CommonObjectScript.h"
#include "missions/data/StaffData.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"
#include "store/StaffTimerScript.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {
constexpr glm::vec4 kLocked{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1.0f};
constexpr glm::vec4 kChosen{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
constexpr glm::vec4 kGrey{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
// The mission that opens a kind the mission in play does not offer.
int unlockMission(int kind) {
    return kind == 3 ? 4 : 29;
}
}  // namespace

void StaffHouseControllScript::awake() {
    // The language is taken once, and the fixed captions below are written once from it; an empty
    // setting counts as Vietnamese.
    language = VariableSystem::language.empty() ? "Vietnamese" : VariableSystem::language;
    const bool vi = vietnamese();
    const std::array<std::pair<LabelIndex, std::pair<const char*, const char*>>, 7> captions{{
        {kTitle, {"STAFF", "NHÂN VIÊN"}},
        {kNameCaption, {"Name ", "Tên "}},
        {kLevelCaption, {"Level ", "Cấp độ "}},
        {kFocusCaption, {"Focus", "Tập trung"}},
        {kHealthCaption, {"Health", "Thể lực"}},
        {kMentalCaption, {"Mental", "Tinh thần"}},
        {kCostCaption, {"Cost:", "Giá:"}},
    }};
    for (const auto& [label, text] : captions)
        if (labelsInPopup[label]) labelsInPopup[label]->setText(vi ? text.second : text.first);
}

void StaffHouseControllScript::Exit_Click() {
    if (TownScenesController::isHelp) return;
    ButtonCloseClick();
}

void StaffHouseControllScript::Invisible() {
    if (messages) {
        // The floating texts are collected before any is destroyed. The note is spared because
        // message uses the same label again.
        const auto floating = messages->children();
        for (const auto& shown : floating)
            if (!(note && shown == note->objectHandle())) shown->destroy();
    }
    if (note) note->object().setActive(false);
    TownPopup::Invisible();
}

void StaffHouseControllScript::onEnable() {
    TownPopup::onEnable();
    shopcenter = ShopCenterScript::find();
    if (!shopcenter) {
        qm::log::info("NULL SHOPCENTER");
        return;
    }
    for (int kind = 1; kind <= kKinds; ++kind) {
        auto& icon = iconStaffs[kind - 1];
        if (!icon) continue;
        const bool open = shopcenter->isOpenStaffs[kind - 1];
        icon->setColors(open ? kWhite : kLocked, open ? kWhite : kLocked, open ? kChosen : kLocked,
                        open ? kWhite : kLocked);
        if (auto lock = icon->object().child("Lock")) lock->setActive(!open);
    }
    // A kind chosen at an earlier opening is kept and only redrawn. On the first opening the
    // lowest open kind is chosen, or kind 1, drawn as locked, if none is open.
    if (index != 0) {
        drawKind();
        return;
    }
    for (int kind = 1; kind <= kKinds; ++kind)
        if (shopcenter->isOpenStaffs[kind - 1]) {
            staff_Click(kind);
            return;
        }
    staff_Click(1);
}

void StaffHouseControllScript::Icon_Click(int kind) {
    if (TownScenesController::isHelp) return;
    TownPopups::play(TownPopups::kClick);
    staff_Click(kind);
}

// An id of -1 keeps the present choice and draws it again.
void StaffHouseControllScript::staff_Click(int id) {
    if (id != -1) {
        oldIndex = index;
        index = id;
    }
    if (index < 1 || index > kKinds) {
        qm::log::info("Không chọn thằng nào ! Sao phải di chuyển");
        return;
    }
    // The previous icon is reset before drawKind marks the new one. In this order, choosing the
    // same kind twice still leaves it marked.
    if (oldIndex >= 1 && oldIndex <= kKinds && iconStaffs[oldIndex - 1] && shopcenter &&
        shopcenter->isOpenStaffs[oldIndex - 1]) {
        iconStaffs[oldIndex - 1]->object().setLocalScale(glm::vec3(1.0f));
        iconStaffs[oldIndex - 1]->setColors(kWhite, kWhite, kChosen, kWhite);
    }
    drawKind();
}

// Needs an index from 1 to kKinds, since it is used for the arrays without a test here.
void StaffHouseControllScript::drawKind() {
    if (!shopcenter) return;
    if (!shopcenter->isOpenStaffs[index - 1]) {
        drawLocked();
        return;
    }
    if (auto& icon = iconStaffs[index - 1]) {
        icon->object().setLocalScale(glm::vec3(1.1f));
        icon->setColors(kChosen, kChosen, kChosen, kChosen);
    }
    showDetails(true);
    labelsInPopup[kUnlock]->setText("");
    // The store's getValue answers for the selected kind, so this has to come before any price or
    // stat is read below.
    shopcenter->dataElement.select(index);
    labelsInPopup[kName]->setText(shopcenter->dataElement.name());
    const int slot = shopcenter->slotOf(index);
    // The record says hired but no counter holds the kind. Stopping here keeps the popup from
    // offering the same member for hire again.
    if (shopcenter->listStaffsinShop[index - 1]->isHired && slot < 0) {
        qm::log::info("không tìm thấy thằng {}", index);
        return;
    }
    if (slot >= 0)
        drawHired(slot);
    else
        drawForHire();
    std::string key = Staff::nameOf(index);
    // The level was set by drawHired or drawForHire just above, so the portrait must come after
    // them. Kind 2 at level 3 ends in "peter3", and a level below 1 uses the first picture.
    if (KhungValues[3])
        KhungValues[3]->setSprite(qm::Runtime::sprite(kPortraits + key + std::to_string(std::max(level, 1))));
}

void StaffHouseControllScript::drawLocked() {
    showDetails(false);
    if (BtnInPopup) BtnInPopup->object().setActive(false);
    labelsInPopup[kUnlock]->setText((vietnamese() ? "Mở khóa ở màn " : " Unlock in level ") +
                                    std::to_string(unlockMission(index)) + "!");
}

void StaffHouseControllScript::showDetails(bool shown) {
    if (details) details->setActive(shown);
    if (KhungValues[3]) KhungValues[3]->object().setActive(shown);
    for (auto& star : levelStars)
        if (star) star->object().setActive(shown);
}

// The present stats are copied into the popup because trainingOffer works out the gains from them
// and train later adds the gains back on.
void StaffHouseControllScript::drawHired(int slot) {
    const Staff& member = shopcenter->staffDatas[slot];
    level = member.levelStaff;
    speed = member.speed;
    health = member.health;
    mental = member.mental;
    percent = member.percentSick;
    showStats();
    trainingOffer();
}

void StaffHouseControllScript::trainingOffer() {
    const auto& record = shopcenter->listStaffsinShop[index - 1];
    // Two ceilings apply, the popup's own top level and the one in the staff record.
    const bool canRise = level < kTopLevel && level < record->maxLevel;
    cost = canRise ? shopcenter->dataElement.trainingCost(level) : 0;
    // Gains are differences: with speed 30 now and 42 in the table for the next level, the label
    // shows +12 and train sends 30 + 12 = 42. The percentage is kept as the new value itself, not
    // as a gain.
    speedTrain = canRise ? shopcenter->getValue("speed", level + 1) - speed : 0;
    healthTrain = canRise ? shopcenter->getValue("health", level + 1) - health : 0;
    mentalTrain = canRise ? shopcenter->getValue("mental", level + 1) - mental : 0;
    percentTrain = canRise ? shopcenter->getValue("percent", level + 1) : percent;
    labelsInPopup[kCost]->setText(canRise ? std::to_string(cost) : "-");
    labelsInPopup[kFocusGain]->setText(canRise ? "+" + std::to_string(speedTrain) : "");
    labelsInPopup[kHealthGain]->setText(canRise ? "+" + std::to_string(healthTrain) : "");
    labelsInPopup[kMentalGain]->setText(canRise ? "+" + std::to_string(mentalTrain) : "");
    setButton(true, canRise && shopcenter->countTimeTraining <= 0.0f);
}

void StaffHouseControllScript::drawForHire() {
    // The record keeps its level when a member is fired, so someone trained to level 3 is offered
    // again at level 3 with that level's price. A level of 0 is raised to 1.
    level = std::max(shopcenter->listStaffsinShop[index - 1]->currentLevel, 1);
    percent = shopcenter->getValue("percent", level);
    speed = shopcenter->getValue("speed", level);
    health = shopcenter->getValue("health", level);
    mental = shopcenter->getValue("mental", level);
    cost = shopcenter->getValue("cost", level);
    showStats();
    labelsInPopup[kCost]->setText(std::to_string(cost));
    for (LabelIndex gain : {kFocusGain, kHealthGain, kMentalGain}) labelsInPopup[gain]->setText("");
    setButton(false, shopcenter->numberOfStaff < kMostStaff);
}

void StaffHouseControllScript::showStats() {
    labelsInPopup[kLevel]->setText(std::to_string(level));
    for (std::size_t star = 0; star < levelStars.size(); ++star)
        if (levelStars[star])
            levelStars[star]->setSprite(qm::Runtime::sprite(
                static_cast<int>(star) < level ? "Store/Bubble/StarOn" : "Store/Bubble/StarOff"));
    const std::array<std::int32_t, 3> values{speed, health, mental};
    const std::array<LabelIndex, 3> labels{kFocus, kHealth, kMental};
    for (std::size_t stat = 0; stat < values.size(); ++stat) {
        labelsInPopup[labels[stat]]->setText(std::to_string(values[stat]) + "/100");
        // The bar is measured against kBarFull, not the 100 in the text, and is capped at full.
        if (KhungValues[stat])
            KhungValues[stat]->setFillAmount(std::min(static_cast<float>(values[stat]) / kBarFull, 1.0f));
    }
}

void StaffHouseControllScript::setButton(bool train, bool usable) {
    const bool vi = vietnamese();
    // The caption is also the button's state: HireOrTrain_Click reads this text to choose the
    // action, so a changed wording must be changed there too.
    labelsInPopup[kButton]->setText(train ? (vi ? "Đào tạo" : "Train") : (vi ? "Thuê" : "Hire"));
    if (!BtnInPopup) return;
    BtnInPopup->object().setActive(true);
    // A grey button still answers: the action checks its own conditions and says why it refuses.
    const glm::vec4 look = usable ? kWhite : kGrey;
    BtnInPopup->setColors(look, look, usable ? kChosen : kGrey, look);
    labelsInPopup[kButton]->setAlpha(usable ? 1.0f : 0.7f);
}

void StaffHouseControllScript::HireOrTrain_Click() {
    if (!helpTakesButton()) return;
    TownPopups::play(TownPopups::kClick);
    if (!shopcenter || index < 1) return;
    const std::string& text = labelsInPopup[kButton]->text();
    // Either language's word for hiring leads to hire; any other caption means training.
    if (text == "Hire" || text == "Thuê")
        hire();
    else
        train();
}

// Takes the price and returns true, or returns false with no money taken, and the caller must then
// stop. When short, it closes the popup and reports the gap to the HUD: a price of 500 with 320 in
// hand gives 180.
bool StaffHouseControllScript::pay(std::int32_t price) {
    if (CommonObjectScript::dollar < price) {
        ButtonCloseClick();
        if (auto common = TownPopups::hud()) common->ChangeDolar(price - CommonObjectScript::dollar);
        return false;
    }
    TownPopups::AddCommonObject(-price, 0);
    // The floating "-price" text is decoration. The payment has already been made, so a missing
    // template does not undo it.
    if (messages && qm::Templates::has("Frame/AddValue")) {
        auto coin = qm::Templates::instantiate("Frame/AddValue", messages);
        coin->setName("coin");
        if (auto value = coin->get<AddValueScript>()) {
            value->setValue("-" + std::to_string(price), true);
            value->setSub();
        }
    }
    return true;
}

void StaffHouseControllScript::hire() {
    // Tested before paying, because AddStaff on a full store only logs and the money would be
    // gone.
    if (shopcenter->numberOfStaff >= kMostStaff) {
        message("Unable to hire more staff!", "Không thể thuê thêm nhân viên!");
        return;
    }
    if (!pay(cost)) return;
    shopcenter->AddStaff(level, speed, health, mental, percent, index);
    // The fields already hold the new member's level and stats, so the button can turn into a
    // training offer without a full redraw.
    trainingOffer();
}

void StaffHouseControllScript::train() {
    const auto& record = shopcenter->listStaffsinShop[index - 1];
    // Both refusals come before the payment, so a press on the grey button costs nothing.
    if (level >= record->maxLevel) {
        message("No training course!", "Chưa có khóa đào tạo!");
        return;
    }
    if (shopcenter->countTimeTraining > 0.0f) {
        message("Unable to train more staff!", "Không thể đào tạo thêm nhân viên!");
        return;
    }
    if (!pay(cost)) return;
    // The store expects the full stats after the course, so each gain is added to the present
    // value, while percentTrain already is the new value.
    shopcenter->Training(index, speed + speedTrain, health + healthTrain, mental + mentalTrain, percentTrain);
    // A course is now running, and the button goes grey at once rather than at the next redraw.
    setButton(true, false);
    if (staffTimer) staffTimer->ActiveTimer();
}

void StaffHouseControllScript::message(const std::string& english, const std::string& local) {
    // One note at a time; it stays a moment and goes.
    if (!note || note->object().activeSelf()) return;
    note->setText(vietnamese() ? local : english);
    note->object().setActive(true);
    // The handle is captured by value and tested when the delay is over, as the label may be gone
    // by then.
    auto shown = note;
    invoke(
        [shown] {
            if (shown) shown->object().setActive(false);
        },
        kNoteSeconds, true);
}
