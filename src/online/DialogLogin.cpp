/*
 * Opens and closes the connect prompt with a scaling motion and keeps the shared popup flag in
 * step with it. The flag goes up before the opening motion starts and comes down only once the
 * closing motion has ended.
 */
#include "online/DialogLogin.h"

#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "online/OnlineText.h"
#include "shell/DialogMotion.h"

void DialogLogin::ShowDialog(CallBackShowDialog callback) {
    (void)callback;
    CommonObjectScript::isViewPoppup = true;
    Show = true;
    object().setActive(true);
    DialogMotion::open(objectHandle(), {}, kSeconds);
    const auto self = objectHandle();
    OnlineText::set(self, "Content", "Login_content");
    OnlineText::set(self, "Logo/name", "CONNECT");
    OnlineText::set(self, "Login/Label", "LOGIN");
    OnlineText::set(self, "Nothank/Label", "NO_THANK");
}

void DialogLogin::HideDialog(CallBackHideDialog callback) {
    // The motion ends later, so the closure holds a handle instead of `this`. If the prompt is
    // gone by then, just its `Show` is skipped; the shared flag is still cleared.
    const auto self = handleAs<DialogLogin>();
    DialogMotion::close(
        objectHandle(),
        [self, callback] {
            if (self) self->Show = false;
            CommonObjectScript::isViewPoppup = false;
            if (callback) callback();
        },
        kSeconds);
}
