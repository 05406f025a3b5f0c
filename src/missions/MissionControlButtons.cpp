// The map controller's back key and buttons (the rest of MissionControl is in MissionControl.cpp).
#include "missions/MissionControl.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "frame/CommonObjectScript.h"
#include "missions/DataMissionControlNew.h"
#include "missions/MapDialogs.h"
#include "online/DHS.h"
#include "online/DialogSelectFriend.h"
#include "shell/AudioControl.h"
#include "shell/DialogAbs.h"
#include "shell/DialogConfirm.h"
#include "shell/DialogLoading.h"
#include "shell/DialogSetting.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kClick = "Click 1";
constexpr const char* kAdWrapper = "Vungle";

// The raw pointer is borrowed from the component and is meant for use at once. It is null for an
// empty handle, so callers test it.
DialogAbs* dialogOn(const qm::Handle<qm::Object>& object) {
    return object ? object->get<DialogAbs>().get() : nullptr;
}

bool isOpen(const qm::Handle<qm::Object>& object) {
    const DialogAbs* dialog = dialogOn(object);
    return dialog && dialog->Show;
}

// One closing of the back key; a dialog that fails to close does not keep the others open.
template <class Close>
void closeGuarded(const char* name, Close close) {
    // Only exceptions derived from std::exception are stopped here; any other kind would end
    // closeAllDialogs before its remaining closings.
    try {
        close();
    } catch (const std::exception& failure) {
        qm::log::error("the back key could not close {}: {}", name, failure.what());
    }
}

void hideDialog(const qm::Handle<qm::Object>& object) {
    if (DialogAbs* dialog = dialogOn(object)) dialog->HideDialog();
}

// The picker is closed through its own CloseButton and not through HideDialog like the plain
// dialogs.
void closePicker(const qm::Handle<qm::Object>& object) {
    if (auto picker = object ? object->get<DialogSelectFriend>() : qm::Handle<DialogSelectFriend>())
        picker->CloseButton();
}

void showDialog(const qm::Handle<qm::Object>& object) {
    if (!object) return;
    // Activated first, so that ShowDialog runs on an active object.
    object->setActive(true);
    if (DialogAbs* dialog = dialogOn(object)) dialog->ShowDialog();
}

}  // namespace

// One press undoes one layer: first the open dialogs, all together, then the shop, then the
// briefing. Only with none of these open does it leave for the menu.
void MissionControl::backKey() {
    AudioControl::DPlaySound(kClick);
    // A raised isViewPoppup takes this branch even when none of the listed dialogs is open.
    if (anyDialogOpen() || CommonObjectScript::isViewPoppup) {
        closeAllDialogs();
    } else if (MapDialogs::briefingOpen(dialogMission)) {
        // With the shop open over the briefing, the first press closes the shop and the second the
        // briefing. A press after that reaches the menu only once briefingOpen reports false.
        if (MapDialogs::shopOpen(dialogMission))
            MapDialogs::closeShop(dialogMission);
        else
            MapDialogs::closeBriefing(dialogMission);
    } else {
        LoadingScene::ShowLoadingScene(kMenuScene, true);
    }
}

bool MissionControl::anyDialogOpen() const {
    // Pointers avoid copying the handles. The briefing is left out because backKey treats it
    // separately. A dialog added here needs a closing in closeAllDialogs too; otherwise, while it
    // is open, the back key would keep taking that branch without closing it.
    for (const auto* dialog :
         {&dialogSetting, &dialogMessage, &dialogSelectFriend, &dialogLogin, &dialogAchievement,
          &dialogRefill, &dialogInfo, &dialogDailyGift, &dialogSpecialGift, &dialogEvent})
        if (isOpen(*dialog)) return true;
    return false;
}

void MissionControl::closeAllDialogs() {
    closeGuarded("the weekend gift", [this] { hideDialog(dialogSpecialGift); });
    closeGuarded("the settings", [this] {
        if (dialogSetting)
            if (auto setting = dialogSetting->get<DialogSetting>()) setting->HideDialogSetting();
    });
    closeGuarded("the messages", [this] { hideDialog(dialogMessage); });
    closeGuarded("the friend list", [this] { closePicker(dialogSelectFriend); });
    closeGuarded("the achievements", [this] { hideDialog(dialogAchievement); });
    // Goes through HideLoginDialog and not hideDialog, because the login's closing must also take
    // the backdrop down.
    closeGuarded("the login", [this] { HideLoginDialog(); });
    closeGuarded("the refill", [this] { hideDialog(dialogRefill); });
    closeGuarded("the information", [this] { hideDialog(dialogInfo); });
    closeGuarded("the daily gift", [this] { hideDialog(dialogDailyGift); });
    closeGuarded("the friend milestones", [this] { hideDialog(dialogEvent); });
}

// The spinner flag is passed on to the backdrop: the settings and the login ask for a plain one,
// the messages and the friend picker for one with a spinner.
void MissionControl::showBackdrop(bool spinner) {
    if (dialogLoading)
        if (auto backdrop = dialogLoading->get<DialogLoading>()) backdrop->ShowLoading(spinner);
}

void MissionControl::hideBackdrop() {
    if (dialogLoading)
        if (auto backdrop = dialogLoading->get<DialogLoading>()) backdrop->HideLoading();
}

void MissionControl::confirmOkOnly(std::string_view titleKey, std::string_view textKey) {
    auto box = qm::Templates::instantiate(DialogConfirm);
    // The leading :: is needed: inside this class DialogConfirm is the string member with the
    // template's name, which hides the component type. Both keys go through text, so the box
    // appears in the current language. The two empty arguments leave the box without callbacks.
    box->get<::DialogConfirm>()->ShowDialogHideCancel(text(titleKey), text(textKey), {}, {});
}

void MissionControl::HomeButton() {
    LoadingScene::ShowLoadingScene(kMenuScene, true);
    AudioControl::DPlaySound(kClick);
}

void MissionControl::SettingButton() {
    AudioControl::DPlaySound(kClick);
    if (!dialogSetting) return;
    // The backdrop is raised only after the dialog is known to exist, so it never stands there
    // without the settings in front of it.
    showBackdrop(false);
    dialogSetting->setActive(true);
    if (auto setting = dialogSetting->get<DialogSetting>()) setting->ShowDialogSetting();
}

void MissionControl::ButtonAchievement() {
    AudioControl::DPlaySound(kClick);
    showDialog(dialogAchievement);
}

void MissionControl::ButtonDailyGift() {
    AudioControl::DPlaySound(kClick);
    showDialog(dialogDailyGift);
}

void MissionControl::ButtonEvent() {
    AudioControl::DPlaySound(kClick);
    showDialog(dialogEvent);
}

bool MissionControl::freeGemsOffered() {
    return static_cast<bool>(qm::Object::find(kAdWrapper));
}

void MissionControl::ButtonFreeGem() {
    // The ad wrapper comes with the online layer; without it there is no video to offer.
    if (!freeGemsOffered()) qm::log::info("no video ad wrapper in this scene: no free diamonds");
}

void MissionControl::AddHeartButton() {
    AudioControl::DPlaySound(kClick);
    // A count at or above the maximum gets the notice and is not changed; a lower one is set
    // straight to the maximum.
    if (VariableSystem::heart >= AudioControl::kMostHearts) {
        confirmOkOnly("REFILL", "Heart_full");
        return;
    }
    // No cost; the count is stored when the map closes or at the next heart change.
    VariableSystem::heart = AudioControl::kMostHearts;
}

void MissionControl::ShowMessageDialogButton() {
    AudioControl::DPlaySound(kClick);
    showDialog(dialogMessage);
    // showDialog skips an empty handle by itself, but the backdrop would not, hence the test.
    if (dialogMessage) showBackdrop(true);
}

void MissionControl::ShowRefillDialog() {
    AudioControl::DPlaySound(kClick);
    showDialog(dialogRefill);
}

void MissionControl::ShowInviteFriends() {
    if (auto picker = openPicker()) picker->ShowDialogInviteFriend();
}

void MissionControl::ShowHelpFriends() {
    if (auto picker = openPicker()) picker->ShowDialogHelpFriend();
}

void MissionControl::ShowAskForFriend() {
    if (auto picker = openPicker()) picker->ShowDialogAskFriend();
}

qm::Handle<DialogSelectFriend> MissionControl::openPicker() {
    // Tested before the backdrop goes up, so it is not raised when there is no picker. The three
    // callers then choose the mode on the returned handle, which they test as well.
    if (!dialogSelectFriend) return {};
    showBackdrop(true);
    dialogSelectFriend->setActive(true);
    return dialogSelectFriend->get<DialogSelectFriend>();
}

void MissionControl::ShowLoginDialog() {
    countShowDialogLogin = 0;
    showBackdrop(false);
    showDialog(dialogLogin);
}

void MissionControl::ConnectButton() {
    AudioControl::DPlaySound(kClick);
    HideLoginDialog();
    // The flag is raised only when DHS has a host name. Without one, the button does no more than
    // close the prompt.
    if (!DHS::hostName().empty()) DataMissionControlNew::getFriendlistFinish = true;
}

void MissionControl::HideLoginDialog() {
    DialogAbs* login = dialogOn(dialogLogin);
    // Without a login dialog the backdrop is left alone, since it is lowered only from the
    // callback below.
    if (!login) return;
    // The callback holds a handle and not a bare this, because the map may be gone by the time it
    // runs; the test inside then skips the call.
    auto self = handleAs<MissionControl>();
    login->HideDialog([self] {
        if (self) self->hideBackdrop();
    });
}

void MissionControl::HideLoadingDialog() {
    // Judged by the object's scale and not by its Show flag: at 0.05 a dialog counts as closed, at
    // 0.5 it is still open. An empty handle counts as closed.
    auto closed = [](const qm::Handle<qm::Object>& dialog) {
        return !dialog || dialog->localScale().x < 0.1f;
    };
    // One dialog still open among these four is enough to keep the backdrop, because they share
    // it.
    if (!closed(dialogMessage) || !closed(dialogSelectFriend) || !closed(dialogLogin) ||
        !closed(dialogMission))
        return;
    hideBackdrop();
    // Both measure as closed by now, yet their closing methods still run.
    hideDialog(dialogMessage);
    closePicker(dialogSelectFriend);
}

void MissionControl::LogoutButton() {
    const qm::Object& self = object();
    // Swaps the buttons to the logged-out set: the login button appears, and the message, invite
    // and help buttons disappear.
    if (loginButton) loginButton->setActive(true);
    for (const char* name :
         {"Button/ButtonShowMessage", "Button/ButtonInviteFriend", "Button/ButtonHelpFriend"})
        if (auto button = self.child(name)) button->setActive(false);
}

void MissionControl::ShowConfirm() {
    confirmOkOnly("Login", "Check_Network");
}

void MissionControl::CountMessage() {
    // Hides the label's parent, so the texture behind the number disappears with it. The
    // countMessage field is not changed.
    if (lbCountMessage && lbCountMessage->object().parent())
        lbCountMessage->object().parent()->setActive(false);
}

void MissionControl::InviteNonUser() {
    const nlohmann::json kinds = nlohmann::json::parse(R"(["all","app_users","app_non_users"])");
    (void)kinds;
}
