/*
 * Runs the pause menu's opening, its buttons and its way out. A button that closes the menu goes
 * through close(), which stores the closer in IDButtonInPause and starts the closing motion;
 * InVisible then reads that number to decide whether the game resumes, stays frozen or waits for
 * the quit confirmation. Visible reopens a menu left waiting by the quit path. closing_ spans the
 * time from the first closing press to the next opening.
 */
#include "frame/PanelPauseController.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "frame/PopupTriggers.h"
#include "missions/MissionControl.h"
#include "platform/LinkOpener.h"
#include "shell/AudioControl.h"
#include "shell/DialogConfirm.h"
#include "shell/DialogHelp.h"
#include "shell/DialogMotion.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {

void click() {
    AudioControl::DPlaySound(CommonObjectScript::kClick);
}

}  // namespace

void PanelPauseController::onEnable() {
    // The parity of one draw picks the picture: 7 shows the second, 8 the first.
    const bool second = qm::Random::range(0, kPictureDraw) % 2 == 1;
    if (textureFuture[0]) textureFuture[0]->setActive(!second);
    if (textureFuture[1]) textureFuture[1]->setActive(second);
    showSwitches();
    CommonObjectScript::isViewPoppup = true;
    closing_ = false;
    openedFrame_ = PopupTriggers::now();
    if (auto black = object().child("Black")) black->setActive(true);
    auto self = handleAs<PanelPauseController>();
    DialogMotion::open(object().child("Main"), [self] {
        if (self) self->StopTime();
    });
}

void PanelPauseController::showSwitches() {
    if (btn_Sound) btn_Sound->setSprite(texture[AudioControl::soundEnable ? 0 : 1]);
    if (btn_Mussic) btn_Mussic->setSprite(texture[AudioControl::musicEnable ? 2 : 3]);
}

void PanelPauseController::start() {
    if (auto manager = qm::Object::find("AudioControl")) audioControl = manager->get<AudioControl>();
    if (label && MissionControl::Language)
        label->setText((*MissionControl::Language)["MISSION"] + " " +
                       std::to_string(VariableSystem::mission));
}

void PanelPauseController::update() {
    // The end-of-mission flags can stay set for many frames, so without the closing_ test the
    // click would sound again on each of them.
    if (!closing_ && PopupTriggers::closeNow(openedFrame_)) Play_Click();
}

void PanelPauseController::StopTime() {
    qm::Time::setScale(0.0f);
    CommonObjectScript::isViewPoppup = true;
}

void PanelPauseController::close(int closer) {
    // Stored before the guard: a later press during the closing changes what InVisible will do but
    // starts no second motion.
    IDButtonInPause = closer;
    qm::Time::setScale(1.0f);
    if (closing_) return;
    closing_ = true;
    auto self = handleAs<PanelPauseController>();
    DialogMotion::close(object().child("Main"), [self] {
        if (self) self->InVisible();
    });
}

void PanelPauseController::Play_Click() {
    click();
    close(kResume);
}

void PanelPauseController::Menu_Click() {
    click();
    close(kQuit);
}

void PanelPauseController::Help_Click() {
    click();
    // The closing ends in InVisible's kHelp branch, which freezes time again behind the help
    // dialog.
    close(kHelp);
    CommonObjectScript::isViewPoppup = false;
    if (auto parent = object().parent())
        if (auto holder = parent->child("DialogHelp"))
            if (auto help = holder->get<DialogHelp>()) help->ShowDialog();
}

void PanelPauseController::RePlay_Click() {
    click();
    Play_Click();
    auto box = qm::Templates::instantiate(DialogConfirm, object().parent());
    qm::Time::setScale(1.0f);
    // Play_Click has just stored kResume; replacing it before the closing ends sends InVisible to
    // the frozen branch instead of back into play.
    IDButtonInPause = kReplay;
    auto menu = objectHandle();
    const TextTable& texts = *MissionControl::Language;
    // The leading :: names the class, because the member string DialogConfirm hides it here. Both
    // answers set the scale back to 1, since InVisible leaves it at 0 for a replay.
    box->get<::DialogConfirm>()->ShowDialog(
        texts["Try_Again"], texts["try_again_detail"],
        [menu] {
            MissionControl::ShowTryAgain();
            if (menu) menu->destroy();
            qm::Time::setScale(1.0f);
        },
        [] { qm::Time::setScale(1.0f); });
}

void PanelPauseController::Sound_Click() {
    click();
    AudioControl::SetSound(!AudioControl::soundEnable);
    showSwitches();
}

void PanelPauseController::Music_Click() {
    click();
    AudioControl::SetMusic(!AudioControl::musicEnable);
    showSwitches();
}

void PanelPauseController::QC_Click() {
    click();
    const std::string& page = qm::Settings::get("promotionPage");
    if (!page.empty()) qm::LinkOpener::open(page);
}

void PanelPauseController::InVisible() {
    switch (IDButtonInPause) {
        case kHelp:
        case kReplay:
            object().setActive(false);
            qm::Time::setScale(0.0f);
            break;
        case kQuit:
            // The menu stays up, hidden, under the quit confirmation, which brings it back on Cancel.
            if (auto black = object().child("Black")) black->setActive(false);
            if (PanelComfirmExitMenu) PanelComfirmExitMenu->setActive(true);
            break;
        default:
            object().setActive(false);
            CommonObjectScript::isViewPoppup = false;
            break;
    }
}

void PanelPauseController::Visible() {
    // Only the quit branch of InVisible leaves the object active, so a menu closed in another way
    // does not come back.
    if (!object().activeInHierarchy()) return;
    closing_ = false;
    // Renewed so that a back press in this frame cannot also resume the game.
    openedFrame_ = PopupTriggers::now();
    if (auto black = object().child("Black")) black->setActive(true);
    auto self = handleAs<PanelPauseController>();
    DialogMotion::open(object().child("Main"), [self] {
        if (self) self->StopTime();
    });
}
