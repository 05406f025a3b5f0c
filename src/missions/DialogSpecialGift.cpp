/*
 * Decides once, in start(), whether the gift or its preview is due, from the local clock and the
 * date kept in the preferences. That only arms waiting_; update() opens the dialog on the first
 * frame when nothing else is in the way. getGift() pays, stores the date that blocks the rest of
 * the weekend and closes through HideDialog(). The static showGift outlasts the object, so the
 * weekday draw is not repeated when the map is loaded again.
 */
#include "missions/DialogSpecialGift.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "missions/DialogMission.h"
#include "missions/MissionControl.h"
#include "platform/WallClock.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <ctime>

namespace {

constexpr int kPercent = 100;
constexpr float kDiamondY = 80.0f;
constexpr float kDiamondXVietnamese = 30.0f;
// The notice under the picture; the preview's line stands larger, in the middle of the room the button
// leaves.
constexpr float kInfoY = -125.0f;
constexpr float kPreviewInfoY = -165.0f;
constexpr float kInfoSize = 22.0f;
constexpr float kPreviewInfoSize = 26.0f;
constexpr int kSecondsInHour = 3600, kSecondsInMinute = 60;

}  // namespace

// Meant for the two weekend days: Saturday 7-2-2015 and Sunday 8-2-2015 both give 9-2-2015. Any
// other day simply gives the day after it.
GiftDate DialogSpecialGift::nextMonday(const GiftDate& day) {
    return day.plusDays(day.weekday() == GiftDate::kSaturday ? 2 : 1);
}

GiftDate DialogSpecialGift::storedDate(const std::string& stored) {
    if (auto date = GiftDate::parse(stored)) return *date;
    if (!stored.empty()) qm::log::info("{} holds \"{}\", not a day: read as {}", kKey, stored, kDefaultDate);
    // Dereferenced unchecked, so kDefaultDate must itself name a real day.
    return *GiftDate::parse(kDefaultDate);
}

bool DialogSpecialGift::laterThan(const std::tm& now, const GiftDate& day) {
    const GiftDate date = GiftDate::of(now);
    const int seconds = now.tm_hour * kSecondsInHour + now.tm_min * kSecondsInMinute + now.tm_sec;
    // Midnight itself does not count: for 9-2-2015 the answer is false at 00:00:00 and true from
    // 00:00:01.
    return date > day || (date == day && seconds > 0);
}

std::int32_t DialogSpecialGift::diamondsOn(const GiftDate& day) {
    // timer82 is the first day after the event: 8-2-2015 still pays 50, 9-2-2015 pays 10.
    return day < timer82 ? kEventDiamonds : kDiamonds;
}

void DialogSpecialGift::findParts() {
    // Runs its lookups once; ShowDialog() and HideDialog() call it too, so they do not depend on
    // start() having run.
    if (bgMain) return;
    bgMain = object().child("Main");
    bgBlack = object().child("Black");
    text = bgMain->child("ButtonGet/Label")->get<qm::Label>();
    info = bgMain->child("Info")->get<qm::Label>();
    txt_Diamond = bgMain->child("Diamond")->get<qm::Label>();
}

void DialogSpecialGift::start() {
    findParts();
    const qm::Preferences& store = qm::Runtime::preferences();
    const std::string stored = store.getText(kKey);
    qm::log::info("{}", stored);
    oldtimer = storedDate(store.has(kKey) ? stored : kDefaultDate);
    // today() reads this copy, so the day, and with it the amount paid, stays the same if midnight
    // passes while the map is open.
    timer = qm::Runtime::clock().localTime();
    const int weekday = today().weekday();
    if (weekday == GiftDate::kSaturday || weekday == GiftDate::kSunday) {
        char when[32];
        std::strftime(when, sizeof when, "%d/%m/%Y %H:%M:%S", &timer);
        qm::log::info("Weeken {}", when);
        // Already collected this weekend: waiting_ stays false and nothing opens.
        if (!laterThan(timer, oldtimer)) return;
        isAvailable = true;
        waiting_ = true;
        return;
    }
    if (showGift) return;
    // The draws 0 to 1249 hold thirteen of each remainder from 0 to 49, so 30 * 13 = 390 of 1250
    // show the preview, about 31%. A losing draw sets showGift as well, which rules out another
    // draw at the next load.
    if (qm::Random::range(0, kDraws) % kPercent >= kPreviewOdds) {
        showGift = true;
        return;
    }
    isAvailable = false;
    waiting_ = true;
}

void DialogSpecialGift::update() {
    if (!waiting_ || Show || otherDialogOnScreen()) return;
    // Cleared before opening, so closing the dialog does not bring it back on the next frame.
    waiting_ = false;
    ShowDialog();
}

bool DialogSpecialGift::otherDialogOnScreen() const {
    // A briefing reopened by a try-again comes a frame after the map arrives; the gift waits for it too.
    if (MissionControl::showDialogTryAgain) return true;
    auto dialogs = object().parent();
    if (!dialogs) return false;
    for (const auto& sibling : dialogs->children()) {
        if (sibling == object().handle() || !sibling->activeInHierarchy()) continue;
        // A briefing is judged by onScreen() alone; the `else` keeps it from reaching the test of
        // Show.
        if (auto briefing = sibling->get<DialogMission>()) {
            if (briefing->onScreen()) return true;
        } else if (auto dialog = sibling->get<DialogAbs>(); dialog && dialog->Show) {
            return true;
        }
    }
    return false;
}

void DialogSpecialGift::ShowDialog(CallBackShowDialog) {
    if (Show) return;
    findParts();
    const bool vietnamese = VariableSystem::isVietnamese();
    if (auto picture = bgMain->child("Bg1"))
        if (auto sprite = picture->get<qm::UiSprite>())
            sprite->setSprite(
                qm::Runtime::sprite(std::string(kPicturePrefix) + (vietnamese ? "vie" : "eng")));
    Show = true;
    // A separate flag from isAvailable, which stays true after collecting and still tells the
    // closing step that this was no preview.
    collectable_ = isAvailable;
    bgMain->setActive(true);
    bgBlack->setActive(true);
    const bool event = today() < timer82;
    txt_Diamond->setText(std::to_string(diamondsOn(today())));
    text->object().parent()->setActive(isAvailable);
    text->setText(vietnamese ? "Nhận" : "Get");
    // The event notice comes first and covers the preview too; only outside the event does the
    // text depend on isAvailable.
    info->setText(event ? vietnamese ? "*Thời gian sự kiện: Hết 8/2/2015  *Mỗi tài khoản chỉ nhận quà một lần"
                                     : "*Event duration: Until Feb.8  *Each user can only get  one reward"
                  : isAvailable ? ""
                  // The preview has no button: it says when the diamonds can be collected instead.
                  : vietnamese ? "Quay lại vào thứ Bảy hoặc Chủ nhật để nhận quà!"
                               : "Come back on Saturday or Sunday to collect it!");
    info->object().setLocalPosition({0.0f, isAvailable ? kInfoY : kPreviewInfoY, 0.0f});
    info->setFontSize(isAvailable ? kInfoSize : kPreviewInfoSize);
    txt_Diamond->object().setLocalPosition({vietnamese ? kDiamondXVietnamese : 0.0f, kDiamondY, 0.0f});
    DialogMotion::open(bgMain);
}

void DialogSpecialGift::HideDialog(CallBackHideDialog) {
    findParts();
    // Dropped before the animation starts, so a tap on the button while it closes pays nothing.
    // Show stays true until the end, which also refuses a reopening in between.
    collectable_ = false;
    auto self = handleAs<DialogSpecialGift>();
    DialogMotion::close(bgMain, [self] {
        // The dialog may be gone by the time the animation ends; the handle is then empty.
        if (!self) return;
        self->bgMain->setActive(false);
        self->bgBlack->setActive(false);
        self->Show = false;
        // A preview that was closed is not drawn again. A weekend gift closed without collecting
        // leaves the flag alone and is offered at the next load of the map.
        if (!self->isAvailable) showGift = true;
    });
}

void DialogSpecialGift::getGift() {
    if (!collectable_) return;
    collectable_ = false;
    VariableSystem::AddDiamond(diamondsOn(today()));
    VariableSystem::isNeedUpdateValueDiamond = true;
    // Collecting on Saturday 7-2-2015 stores "9-2-2015", so laterThan() fails on Sunday the 8th
    // and holds again on Saturday the 14th.
    qm::Runtime::preferences().setText(kKey, nextMonday(today()).text());
    showGift = true;
    HideDialog();
}
