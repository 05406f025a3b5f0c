/*
 * Puts the finish-now question on screen and turns the answer into a bonus and the result dialog.
 * Two marks carry its state: Show lasts from opening until the closing animation has ended, while
 * answerable_ drops as soon as the question is answered or dismissed. ShowDialog raises both
 * together with the shared CommonObjectScript flags, and update, onApplicationResume and ButtonOk
 * act on the question only while answerable_ holds.
 */
#include "missions/DialogAskResult.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/BriefingText.h"
#include "missions/DialogResult.h"
#include "missions/DialogTask.h"
#include "missions/MissionDialogs.h"
#include "shell/DialogCaption.h"
#include "shell/DialogMotion.h"
#include "shell/LoadingScene.h"
#include "shell/TextTable.h"

#include <fmt/format.h>

qm::Handle<DialogAskResult> DialogAskResult::instance() {
    if (auto found = qm::Object::find("DialogAskResult")) return found->get<DialogAskResult>();
    return {};
}

// A part of a day counts too: 2.5 days left give 2.5 × 200 = 500 dollars, and 0.004 days give 0.8,
// which is cut to 0.
std::int32_t DialogAskResult::bonus() {
    return static_cast<std::int32_t>(CommonObjectScript::maxTimeOfMission * float(kDollarsPerDay));
}

void DialogAskResult::start() {
    findParts();
}

// Looks the parts up once. ShowDialog calls it as well, so the dialog can be opened before start()
// has run.
void DialogAskResult::findParts() {
    if (bgMain) return;
    bgMain = object().child("Main");
    bgBlack = object().child("Black");
}

void DialogAskResult::fillTexts() {
    const TextTable& texts = DialogCaption::table();
    DialogCaption::set(bgMain, "Logo/Title", texts["COMPLETE"]);
    DialogCaption::set(bgMain, "Cancel/LabelCancel", texts["Cancel"]);
    DialogCaption::set(bgMain, "Ok/LabelOK", texts["Ok"]);
    DialogCaption::set(bgMain, "TextShow", texts["Quest_finish_detail"]);
    DialogCaption::set(bgMain, "TextShow1",
                       BriefingText::counted(static_cast<std::int64_t>(CommonObjectScript::maxTimeOfMission),
                                             "day_reamain_equal") +
                           " = ");
    DialogCaption::set(bgMain, "TextShow2", fmt::format("{}", bonus()));
}

void DialogAskResult::ShowDialog(CallBackShowDialog) {
    if (CommonObjectScript::isEndGame || Show) return;
    findParts();
    Show = true;
    answerable_ = true;
    CommonObjectScript::isViewComplete = true;
    fillTexts();
    CommonObjectScript::isViewPoppup = true;
    if (auto checklist = DialogTask::instance()) checklist->HideButton();
    bgMain->setActive(true);
    bgBlack->setActive(true);
    auto self = handleAs<DialogAskResult>();
    DialogMotion::open(bgMain, [self] {
        // Stop the game only while the question is still the one that opened.
        if (self && self->answerable_) qm::Time::setScale(0.0f);
    });
    LoadingScene::HideLoadingScene();
}

void DialogAskResult::onDestroy() {
    if (!Show) return;
    Show = false;
    answerable_ = false;
    CommonObjectScript::isViewComplete = false;
    // The time scale is global, so a scene left during the question would pass its stopped clock
    // on to the next one.
    if (!CommonObjectScript::isEndGame) qm::Time::setScale(1.0f);
}

// Closes in two steps: answers are refused from this call on, but the panels, the clock and Show
// wait for the end of the animation, and until then ShowDialog does not open the question again.
void DialogAskResult::HideDialog(CallBackHideDialog) {
    if (!Show) return;
    answerable_ = false;
    CommonObjectScript::isViewComplete = false;
    auto self = handleAs<DialogAskResult>();
    DialogMotion::close(bgMain, [self] {
        if (!self) return;
        // After OK the result is up by now: it keeps the popup flag and the stopped clock.
        if (!CommonObjectScript::isEndGame) {
            CommonObjectScript::isViewPoppup = false;
            qm::Time::setScale(1.0f);
        }
        self->bgMain->setActive(false);
        self->bgBlack->setActive(false);
        self->Show = false;
    });
}

// HideDialog clears answerable_ before any money moves, so a second tap stops at the guard and
// adds nothing.
void DialogAskResult::ButtonOk() {
    if (!answerable_) return;
    const std::int32_t dollars = bonus();
    HideDialog();
    CommonObjectScript::AddDollarStatic(dollars);
    DialogResult::ShowResult();
}

void DialogAskResult::update() {
    if (MissionDialogs::developerKey("T")) ShowDialog();
    if (!answerable_) return;
    // Neither the back key nor the mission's end goes through ButtonOk, so closing here pays no
    // bonus.
    if (qm::Input::backPressed() || CommonObjectScript::isEndGame) HideDialog();
}

void DialogAskResult::onApplicationResume() {
    if (answerable_) HideDialog();
}
