/*
 * Fills a message box, opens it, and ends it through one closing path. OK, Cancel, the back key
 * and a return to the application all lead to close(), where they differ only in the action that
 * runs. Both show methods use the parts that onEnable() finds, so the box must be enabled before
 * it is shown.
 */
#include "shell/DialogConfirm.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "shell/DialogMotion.h"
#include "shell/TextTable.h"
#include "ui/Label.h"

namespace {

void setText(qm::Handle<qm::Object> under, std::string_view path, const std::string& text) {
    if (!under) return;
    if (auto found = under->child(path))
        if (auto label = found->get<qm::Label>()) label->setText(text);
}

}  // namespace

void DialogConfirm::onEnable() {
    if (auto manager = qm::Object::find("AudioControl"); manager && object().parent() != manager) {
        // The manager is a UI root of its own (1/360): the box becomes a plain child at its middle.
        object().setParent(manager);
        object().setLocalPosition(glm::vec3(0.0f));
        object().setLocalScale(glm::vec3(1.0f));
    }
    bgMain = object().child("Main");
    bgBlack = object().child("Black");
}

void DialogConfirm::ShowDialog(const std::string& title, const std::string& content, Action ok,
                               Action cancel) {
    Show = true;
    CommonObjectScript::isViewPoppup = true;
    okAction = std::move(ok);
    cancelAction = std::move(cancel);
    const TextTable& language = *MissionControl::Language;
    setText(bgMain, "Logo/Title", title);
    setText(bgMain, "Ok/LabelOK", language["Ok"]);
    setText(bgMain, "Cancel/LabelCancel", language["Cancel"]);
    setText(bgMain, "TextShow", content);
    bgMain->setActive(true);
    bgBlack->setActive(true);
    DialogMotion::open(bgMain);
}

void DialogConfirm::ShowDialogHideCancel(const std::string& title, const std::string& content, Action ok,
                                         Action cancel) {
    if (auto button = bgMain->child("Ok")) {
        // The button is centred by its x alone; its height and depth stay as laid out.
        glm::vec3 at = button->localPosition();
        button->setLocalPosition({0.0f, at.y, at.z});
    }
    if (auto button = bgMain->child("Cancel")) button->setActive(false);
    ShowDialog(title, content, std::move(ok), std::move(cancel));
}

void DialogConfirm::ButtonOk() {
    close(true);
}

void DialogConfirm::ButtonCancel() {
    close(false);
}

void DialogConfirm::close(bool ok) {
    if (closing_ || !Show) return;
    // Set before the tween starts, so a second tap or a back press during it cannot run an action
    // again.
    closing_ = true;
    auto self = handleAs<DialogConfirm>();
    DialogMotion::close(bgMain, [self, ok] {
        // The box may be gone by the time the tween completes; then no action runs.
        if (!self) return;
        DialogConfirm& box = *self;
        CommonObjectScript::isViewPoppup = false;
        box.bgMain->setActive(false);
        box.bgBlack->setActive(false);
        // The action is copied out because the box is destroyed before it runs. It comes last,
        // with the popup flag already cleared, so it can open a dialog that refuses to open while
        // that flag is set.
        Action action = ok ? box.okAction : box.cancelAction;
        box.object().destroy();
        box.Show = false;
        if (action) action();
    });
}

void DialogConfirm::update() {
    if (Show && qm::Input::backPressed()) ButtonCancel();
}

void DialogConfirm::onApplicationResume() {
    if (Show) ButtonCancel();
}
