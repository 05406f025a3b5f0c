/*
 * Prepares the title scene and then waits for the player. The play button sits on this same object
 * and starts locked; either the end of the background's movement or a timer in update unlocks it,
 * so a movement that never reports its end cannot block the game. Playing hands over to the
 * loading overlay. The back key depends on the popup flag: it dismisses the login dialog while the
 * flag is up and asks about quitting otherwise.
 */
#include "shell/MenuControll.h"

#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "online/GoogleAnalytics.h"
#include "platform/LinkOpener.h"
#include "shell/AudioControl.h"
#include "shell/DialogAbs.h"
#include "shell/DialogConfirm.h"
#include "shell/LoadingScene.h"
#include "shell/MobilePlugin.h"
#include "shell/VariableSystem.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

void MenuControll::awake() {
    time = 0.0f;
    GoogleAnalytics::instance->LogScreen("Menu Screen");
    pig = qm::Object::find("BackgroundMenu/back1/heo");
    if (pig) {
        // The tween keeps calling back for as long as it loops, so the callback holds a handle and
        // does nothing once this component is gone.
        auto self = handleAs<MenuControll>();
        qm::Tween::moveLocalX(pig, kPigTurnX, kPigWalkSeconds).pingPong().onLoop([self] {
            if (self) self->pigStep();
        });
    }
    auto& prefs = qm::Runtime::preferences();
    // The stored switches are loaded in awake because start, which comes later, plays the menu
    // music; an absent key counts as on.
    AudioControl::soundEnable = prefs.getInt(AudioControl::kSoundEnableKey, 1) == 1;
    AudioControl::musicEnable = prefs.getInt(AudioControl::kMusicEnableKey, 1) == 1;
    if (auto above = object().parent()) dialogLogin = above->child("DialogLogin");
    MissionControl::ReadLanguage();
    setButtonEnabled(false);
    if (auto caption = object().child("Label")) lbTouchStart = caption->get<qm::Label>();
    // The caption stays hidden until BackgroundMoveFinish; the timer in update unlocks the button
    // but does not show it.
    if (lbTouchStart) lbTouchStart->object().setActive(false);
    FactoryScenesController::SetLaguage();
    if (lbTouchStart) lbTouchStart->setText((*MissionControl::Language)["TOUCH_START"]);
    bool vietnamese = VariableSystem::language == VariableSystem::kVietnamese;
    // textureButtons holds a pair per button, Vietnamese first and English second. For the second
    // button, i = 1, Vietnamese takes index 2 and English index 3. An empty picture or sprite slot
    // is skipped, leaving the button as it was.
    for (int i = 0; i < 2; ++i)
        if (textureBt[i] && textureButtons[i * 2 + (vietnamese ? 0 : 1)])
            textureBt[i]->setSprite(textureButtons[i * 2 + (vietnamese ? 0 : 1)]);
}

void MenuControll::start() {
    AudioControl::DPlayMusicInstance("Nhac menu", true, true, 1.0f);
}

void MenuControll::update() {
    // Counts scaled time, so the timer stands still while the time scale is 0.
    time += qm::Time::delta();
    if (time > kButtonWait) {
        // The count starts over each time, so a button found locked at any later expiry is
        // unlocked too.
        time = 0.0f;
        if (!buttonEnabled()) setButtonEnabled(true);
    }
    if (qm::Input::backPressed()) {
        if (CommonObjectScript::isViewPoppup) {
            if (dialogLogin)
                if (auto login = dialogLogin->get<DialogAbs>()) login->HideDialog([] {});
            // Cleared even when no login dialog was found, so the next press of the back key
            // reaches the exit question.
            CommonObjectScript::isViewPoppup = false;
        } else {
            // The table is looked up at the press, not kept from awake, so the question follows
            // the language current at that moment.
            const TextTable& language = *MissionControl::Language;
            MobilePlugin::getInstance().ShowExitConfirm(language["Quit"], language["Quit_detail"],
                                                        language["Ok"], language["Cancel"]);
        }
    }
    if (qm::Settings::isOn("developerKeys") && qm::Input::keyPressed("X")) wipeSavedData();
}

void MenuControll::wipeSavedData() {
    qm::log::info("Developer key: all saved data is being reset");
    qm::Runtime::preferences().removeAll();
    // Clearing the store does not touch the diamond count in memory, so the difference is added to
    // bring it to kFirstDiamonds. With a first amount of 50 and 70 held, for instance, the call
    // adds -20.
    VariableSystem::AddDiamond(kFirstDiamonds - VariableSystem::diamond);
}

// Runs at each end of the walk and mirrors the figure by negating its x scale: 0.8 becomes -0.8,
// and 0.8 again at the next turn. The pig handle is set, because only the tween on it leads here.
void MenuControll::pigStep() {
    glm::vec3 scale = pig->localScale();
    pig->setLocalScale({-scale.x, scale.y, 1.0f});
    // The jump is left to chance: it is triggered only on turns where the draw is 1.
    if (qm::Random::range(0, kJumpChoices) == 1)
        if (auto body = pig->child("lon"))
            if (auto animator = body->get<qm::Animator>()) animator->setTrigger("nhay");
}

void MenuControll::PlayButton() {
    AudioControl::DPlaySound("Click 1");
    // The true asks for the plain black cover, behind which the old scene may be dropped before
    // the new one is read.
    LoadingScene::ShowLoadingScene("Mission", true);
}

void MenuControll::BackgroundMoveFinish() {
    setButtonEnabled(true);
    if (lbTouchStart) lbTouchStart->object().setActive(true);
}

void MenuControll::CallbackLogoScaleFinish() {
    if (auto background = qm::Object::find("BackgroundMenu"))
        if (auto turning = background->child("back1/Xoay")) turning->setActive(true);
}

void MenuControll::ShowLoginDialog() {
    if (dialogLogin)
        if (auto login = dialogLogin->get<DialogAbs>()) login->ShowDialog();
}

void MenuControll::NothankButton() {
    AudioControl::DPlaySound("Click 1");
}

void MenuControll::ShowCofirm() {
    auto box = qm::Templates::instantiate(DialogConfirm);
    const TextTable& language = *MissionControl::Language;
    // The leading :: is needed: a member of this class is also called DialogConfirm and hides the
    // type's name.
    box->get<::DialogConfirm>()->ShowDialogHideCancel(language["Login"], language["Check_Network"], {}, {});
}

void MenuControll::Btn_Moregame_Click() {
    const std::string& page = qm::Settings::get("developerPage");
    // With no page configured the button does nothing.
    if (!page.empty()) qm::LinkOpener::open(page);
}

void MenuControll::Btn_Feedback_Click() {
    const std::string& mailbox = qm::Settings::get("feedbackMail");
    if (mailbox.empty()) return;
    std::string body = VariableSystem::language == VariableSystem::kVietnamese
                           ? "Hãy góp ý với chúng tôi: "
                           : "Please send us your advise: ";
    qm::LinkOpener::open("mailto:" + mailbox + "?subject=Quillmoor Feedback&body=" + body);
}

void MenuControll::setButtonEnabled(bool enabled) {
    if (auto button = object().get<qm::Button>()) button->setInteractable(enabled);
}

// An object without a button counts as locked; update then calls setButtonEnabled, which finds
// nothing to change.
bool MenuControll::buttonEnabled() const {
    auto button = object().get<qm::Button>();
    return button && button->interactable();
}
