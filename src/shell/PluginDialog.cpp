/*
 * Runs a question panel and a toast strip, both hidden at first. Ask fills and opens the panel and
 * sets asking_; Ok and Cancel act only while it is set and clear it, so a question gets one
 * answer. The toast does not touch that state and hides itself when its tween ends.
 */
#include "shell/PluginDialog.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "shell/DialogMotion.h"
#include "ui/Label.h"
#include "ui/Widget.h"

namespace {

constexpr float kToastFade = 0.3f;

// A missing child or label is skipped, but `under` itself has to be valid.
void setText(qm::Handle<qm::Object> under, std::string_view path, const std::string& text) {
    if (auto found = under->child(path))
        if (auto label = found->get<qm::Label>()) label->setText(text);
}

}  // namespace

void PluginDialog::awake() {
    question = object().child("Question");
    toast = object().child("Toast");
    question->setActive(false);
    toast->setActive(false);
}

void PluginDialog::Ask(const std::string& title, const std::string& message, const std::string& ok,
                       const std::string& cancel) {
    // A question asked while another is open is dropped, and the texts on show stay.
    if (asking_) return;
    asking_ = true;
    askedAt_ = qm::Time::frame();
    setText(question, "Main/Title", title);
    setText(question, "Main/Message", message);
    setText(question, "Main/Ok/Label", ok);
    setText(question, "Main/Cancel/Label", cancel);
    question->setActive(true);
    DialogMotion::open(question->child("Main"), {}, 0.25f);
}

void PluginDialog::Ok() {
    if (!asking_) return;
    asking_ = false;
    qm::Engine::requestQuit();
}

void PluginDialog::Cancel() {
    if (!asking_) return;
    asking_ = false;
    auto shown = question;
    DialogMotion::close(
        question->child("Main"),
        [shown] {
            if (shown) shown->setActive(false);
        },
        0.2f);
}

void PluginDialog::Toast(const std::string& message, bool longTime) {
    setText(toast, "Message", message);
    toast->setActive(true);
    auto strip = toast->get<qm::Widget>();
    // An earlier toast leaves the strip at alpha 0, so it is made opaque before the new fade.
    strip->setAlpha(1.0f);
    auto shown = toast;
    qm::Tween::alpha(strip, 0.0f, kToastFade)
        .delay(longTime ? kLongToast : kShortToast)
        .unscaled()
        .onComplete([shown] {
            if (shown) shown->setActive(false);
        });
}

// The native question is modal: the back key answers it with Cancel.
void PluginDialog::update() {
    // If the question opened in frame 100, the back key counts from frame 101 on.
    if (asking_ && qm::Input::backPressed() && qm::Time::frame() > askedAt_) Cancel();
}
