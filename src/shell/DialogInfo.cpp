/*
 * Opening takes the shared popup flag, shows the credits of the current language and starts the
 * body's scale and the side panels' slides together. Closing runs them the other way and keeps the
 * flag until the body's tween completes, so no other popup that honours the flag can open in
 * between. The label texts of both languages are written once, when the parts are first found;
 * each opening merely chooses which language's branch is active.
 */
#include "shell/DialogInfo.h"

#include "engine/Object.h"
#include "engine/Tween.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "shell/DialogCaption.h"
#include "shell/DialogMotion.h"
#include "shell/TextTable.h"
#include "shell/VariableSystem.h"
#include "ui/TweenPosition.h"

namespace {

// The credits' labels under "Main/En/Texture" and "Main/Vi/Texture", each named after its text key.
constexpr const char* kCreditKeys[] = {"Info_Made", "Info_Credits", "Info_Thanks"};

}  // namespace

void DialogInfo::start() {
    findParts();
}

void DialogInfo::findParts() {
    // start, ShowDialog and HideDialog each call this, and the first one does the work, so the
    // dialog can be opened before its start has run.
    if (found_) return;
    found_ = true;
    dialogMain = object().child("Main");
    bgBlack = object().child("BgBlack");
    left = object().child("Panel/Left");
    right = object().child("Panel/Right");
    fillTexts();
}

void DialogInfo::fillTexts() {
    DialogCaption::table();  // makes sure both tables are read
    // Taken only after table() has run, since both pointers are dereferenced below. The two arrays
    // share one index: 0 pairs the English table with "En/Texture", 1 the Vietnamese with
    // "Vi/Texture".
    const TextTable* tables[] = {MissionControl::LanguageEN.get(), MissionControl::LanguageVI.get()};
    const char* variants[] = {"En/Texture", "Vi/Texture"};
    for (int i = 0; i < 2; ++i) {
        qm::Handle<qm::Object> credits =
            dialogMain ? dialogMain->child(variants[i]) : qm::Handle<qm::Object>();
        for (const char* key : kCreditKeys) DialogCaption::set(credits, key, (*tables[i])[key]);
    }
}

void DialogInfo::ShowDialog(CallBackShowDialog) {
    // A refused opening leaves before the flag or any object is touched.
    if (CommonObjectScript::isViewPoppup) return;
    CommonObjectScript::isViewPoppup = true;
    findParts();
    DialogCaption::setKey(dialogMain, "Panel/Logo/Title", "INFO");
    const bool vietnamese = VariableSystem::isVietnamese();
    if (auto vi = dialogMain->child("Vi")) vi->setActive(vietnamese);
    if (auto en = dialogMain->child("En")) en->setActive(!vietnamese);
    Show = true;
    bgBlack->setActive(true);
    dialogMain->setActive(true);
    if (auto sides = object().child("Panel")) sides->setActive(true);
    DialogMotion::open(dialogMain, {}, kSeconds, false);
    for (qm::Handle<qm::Object> side : {left, right})
        if (side) qm::Tween::moveLocalY(side, kSideShownY, kSeconds).ease(qm::Ease::OutBack);
    rewindCredits();
}

// Rewinds the slides of both languages, the hidden one too, so the credits begin at the start
// whichever is shown; a branch without a slide is skipped.
void DialogInfo::rewindCredits() {
    for (const char* path : {"En/Texture", "Vi/Texture"})
        if (auto credits = dialogMain->child(path))
            if (auto slide = credits->get<qm::TweenPosition>()) slide->resetToBeginning();
}

void DialogInfo::HideDialog(CallBackHideDialog) {
    findParts();
    if (left) qm::Tween::moveLocalY(left, kLeftHiddenY, kSeconds).ease(qm::Ease::OutBack);
    if (right) qm::Tween::moveLocalY(right, kRightHiddenY, kSeconds).ease(qm::Ease::OutBack);
    auto self = handleAs<DialogInfo>();
    // The body shrinks in 0.3 s while the panels slide for 0.4 s, so the callback switches their
    // parent off 0.1 s before their slide would end.
    DialogMotion::close(
        dialogMain,
        [self] {
            // The callback runs after the tween, when the dialog may be gone with its scene; the
            // handle tells, where a captured this could not.
            if (!self) return;
            self->Show = false;
            self->bgBlack->setActive(false);
            if (auto sides = self->object().child("Panel")) sides->setActive(false);
            CommonObjectScript::isViewPoppup = false;
            self->dialogMain->setActive(false);
        },
        kCloseSeconds, false);
}
