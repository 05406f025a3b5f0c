/*
 * Offers a heart refill and routes its two answers: one makes a confirm box whose OK pays and
 * fills the hearts, the other hands over to the map's friend picker. Either answer closes this
 * dialog first or on the way. The visible panel "Main" is what the motions scale, while the
 * dialog's own object stays as the parent of the confirm box.
 */
#include "online/DialogRefill.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "missions/MissionControl.h"
#include "online/OnlineText.h"
#include "shell/AudioControl.h"
#include "shell/DialogConfirm.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"

void DialogRefill::findParts() {
    if (!dialogMain) dialogMain = object().child("Main");
    if (!bgBlack) bgBlack = object().child("BgBlack");
    // A template name set beforehand is kept; the default is used just for an empty one. The
    // member hides the class name, hence the `::`.
    if (DialogConfirm.empty()) DialogConfirm = ::DialogConfirm::kTemplate;
}

void DialogRefill::start() {
    findParts();
}

void DialogRefill::ShowDialog(CallBackShowDialog) {
    findParts();
    OnlineText::set(dialogMain, "Bg1/Texture/Title", "REFILL");
    Show = true;
    if (bgBlack) bgBlack->setActive(true);
    if (dialogMain) dialogMain->setActive(true);
    OnlineText::set(dialogMain, "AskFriend/Label", "Ask_friends");
    OnlineText::set(dialogMain, "Refill/Label", "Refill");
    OnlineText::set(dialogMain, "Content", "refill_heart");
    DialogMotion::open(dialogMain, {}, kOpenSeconds);
}

void DialogRefill::HideDialog(CallBackHideDialog) {
    findParts();
    const auto self = handleAs<DialogRefill>();
    DialogMotion::close(
        dialogMain,
        [self] {
            if (!self) return;
            self->Show = false;
            // The backdrop goes once the panel has finished shrinking.
            if (self->bgBlack) self->bgBlack->setActive(false);
        },
        kCloseSeconds);
}

void DialogRefill::ButtonRefill() {
    qm::log::info("Button refill");
    findParts();
    // The box hangs under the dialog itself, not under "Main", so the closing motion of the panel
    // does not shrink it too.
    auto made = qm::Templates::instantiate(DialogConfirm, objectHandle());
    HideDialog();
    if (!made) return;
    made->setLocalScale(glm::vec3(1.0f));
    if (auto box = made->get<::DialogConfirm>())
        box->ShowDialog(OnlineText::get("Refill"), OnlineText::get("refill_heart"), [] { Refill(); }, {});
}

void DialogRefill::Refill() {
    // The balance is tested at the moment of OK, not when the box opens. With 10 diamonds and 2
    // hearts, 3 diamonds are taken and 3 hearts added; with 2 diamonds nothing changes.
    if (VariableSystem::diamond < kPrice) return;
    VariableSystem::AddDiamond(-kPrice);
    AudioControl::AddHeart(kFullHearts - VariableSystem::heart);
}

void DialogRefill::ButtonAskFriends() {
    HideDialog();
    // The map component is expected two levels up. Without it the dialog just closes.
    auto above = object().parent();
    auto grand = above ? above->parent() : qm::Handle<qm::Object>();
    if (!grand) return;
    if (auto map = grand->get<MissionControl>()) map->ShowAskForFriend();
}
