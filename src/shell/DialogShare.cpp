/*
 * Show guards both directions: a prompt already open is not animated again, and one that is closed
 * ignores HideDialog. The popup flag goes up on opening and comes down when the closing tween
 * completes. Opening does not test the flag first, so a caller that must respect another popup has
 * to check it.
 */
#include "shell/DialogShare.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Settings.h"
#include "frame/CommonObjectScript.h"
#include "platform/LinkOpener.h"
#include "shell/DialogCaption.h"
#include "shell/DialogMotion.h"

void DialogShare::awake() {
    main = object().child("Main");
    black = object().child("BgBlack");
}

void DialogShare::ShowDialog(CallBackShowDialog) {
    // Captions and flag are set before the Show test, so a repeated call still brings an open
    // prompt into the current language without restarting its motion.
    DialogCaption::setKey(main, "BackGround/Logo/name", "RATE");
    DialogCaption::setKey(main, "Content", "Rate_Content");
    DialogCaption::setKey(main, "Rate/Label", "RATE_IT");
    DialogCaption::setKey(main, "Nothank/Label", "NO_THANK");
    CommonObjectScript::isViewPoppup = true;
    if (Show) return;
    Show = true;
    main->setActive(true);
    black->setActive(true);
    DialogMotion::open(main, {}, kSeconds, false);
}

void DialogShare::HideDialog(CallBackHideDialog) {
    if (!Show) return;
    auto self = handleAs<DialogShare>();
    DialogMotion::close(
        main,
        [self] {
            // The flag is static and outlives the prompt, so it is cleared before the handle test;
            // otherwise a prompt destroyed while closing would leave it raised.
            CommonObjectScript::isViewPoppup = false;
            if (!self) return;
            self->black->setActive(false);
            self->Show = false;
            self->main->setActive(false);
        },
        kSeconds, false);
}

void DialogShare::ButtonRate() {
    qm::log::info("rate");
    const std::string& page = qm::Settings::get(kStorePageSetting);
    if (page.empty()) return;
    if (openLink) {
        openLink(page);
    } else {
        qm::LinkOpener::open(page);
    }
}

void DialogShare::ButtonNothank() {
    HideDialog();
}

void DialogShare::ButtonShare() {
    qm::log::info("share");
}

void DialogShare::update() {
    if (qm::Settings::isOn("developerKeys") && qm::Input::keyPressed("S")) ShowDialog();
}
