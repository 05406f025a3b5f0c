/*
 * Keeps the switches, the stored preferences and the visible captions in step. Opening sets the
 * switches from the stored values and then rewrites the captions through ChangeLanguage. A
 * switch's action reads its toggle, hands the value to the static audio or language state, and
 * refreshes what is shown. Closing leaves the backdrop up until the scale tween has completed.
 */
#include "shell/DialogSetting.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "factory/FactoryScenesController.h"
#include "missions/MissionControl.h"
#include "shell/AudioControl.h"
#include "shell/DialogCaption.h"
#include "shell/DialogLoading.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/Toggle.h"

#include <string>

namespace {

// A stored switch is on unless it holds something other than 1; absent counts as on.
bool storedSwitch(const char* key) {
    return qm::Runtime::preferences().getInt(key, 1) == 1;
}

}  // namespace

void DialogSetting::ShowDialog(CallBackShowDialog) {
    // Code that holds this dialog as a plain DialogAbs gets an exception here, so callers need the
    // concrete type to open or close it.
    throw NotImplemented("DialogSetting opens with ShowDialogSetting");
}

void DialogSetting::HideDialog(CallBackHideDialog) {
    throw NotImplemented("DialogSetting closes with HideDialogSetting");
}

void DialogSetting::awake() {
    btnLanguage = toggle(kLanguage);
    if (auto fb = object().child("Fb/Label")) lbFb = fb->get<qm::Label>();
    // These first positions come from the audio flags in memory; ShowDialogSetting sets them again
    // from the stored preferences at each opening.
    if (auto sound = toggle(kSound)) sound->setValue(AudioControl::soundEnable);
    if (auto music = toggle(kMusic)) music->setValue(AudioControl::musicEnable);
}

// A missing child and a child without a toggle both give an empty handle, so a caller has one
// thing to test.
qm::Handle<qm::Toggle> DialogSetting::toggle(std::string_view name) const {
    qm::Handle<qm::Object> found = object().child(name);
    return found ? found->get<qm::Toggle>() : qm::Handle<qm::Toggle>();
}

void DialogSetting::ShowDialogSetting() {
    Show = true;
    object().setActive(true);
    // The final false selects scaled time, so this motion stands still while the time scale is 0.
    DialogMotion::open(objectHandle(), {}, kSeconds, false);
    if (btnLanguage) btnLanguage->setValue(VariableSystem::isVietnamese());
    if (auto music = toggle(kMusic)) music->setValue(storedSwitch(AudioControl::kMusicEnableKey));
    if (auto sound = toggle(kSound)) sound->setValue(storedSwitch(AudioControl::kSoundEnableKey));
    ChangeLanguage();
}

void DialogSetting::HideDialogSetting() {
    // The callback outlives this call by the 0.3 s of the tween, so it holds a handle and checks
    // it before touching the dialog.
    auto self = handleAs<DialogSetting>();
    DialogMotion::close(
        objectHandle(),
        [self] {
            if (!self) return;
            // Show stays true during the closing motion, and the backdrop goes only now, so the
            // dialog never shrinks over a bare map.
            self->Show = false;
            if (auto above = self->object().parent())
                if (auto backdrop = above->child("DialogLoading"))
                    if (auto loading = backdrop->get<DialogLoading>()) loading->HideLoading();
        },
        kSeconds, false);
}

void DialogSetting::MusicButton() {
    // Needs the "Music" child with its toggle, which holds the new value by the time this change
    // action runs.
    const bool on = toggle(kMusic)->value();
    AudioControl::SetMusic(on);
    showMarks(kMusic, on);
}

void DialogSetting::SoundButton() {
    const bool on = toggle(kSound)->value();
    AudioControl::SetSound(on);
    showMarks(kSound, on);
}

void DialogSetting::LanguageButton() {
    // SaveData and ChangeLanguage take no language argument, so the static field must hold the
    // choice before either runs.
    VariableSystem::language = btnLanguage->value() ? VariableSystem::kVietnamese : VariableSystem::kEnglish;
    VariableSystem::SaveData();
    ChangeLanguage();
    FactoryScenesController::SelectLanguage();
}

// Looks for the dialog under this one's own parent, so both must be placed side by side. A name
// that is not found is logged and nothing opens; a dialog that is found may still refuse by its
// own rules, as DialogInfo does while the popup flag is up.
void DialogSetting::openSibling(std::string_view name) {
    qm::Handle<qm::Object> above = object().parent();
    qm::Handle<qm::Object> sibling = above ? above->child(name) : qm::Handle<qm::Object>();
    if (!sibling) {
        qm::log::error("{}: no sibling dialog {}", object().path(), name);
        return;
    }
    sibling->get<DialogAbs>()->ShowDialog();
}

void DialogSetting::ButtonHelp() {
    openSibling("DialogHelp");
}

void DialogSetting::ButtonInfo() {
    qm::log::info("Show ButtonInfo");
    openSibling("DialogInfo");
}

void DialogSetting::ButtonFB() {
    ChangeLanguage();
}

void DialogSetting::ChangeLanguage() {
    // The table is read and selected before the first caption is written, since setKey is given
    // just a key and looks up the text itself.
    MissionControl::ReadLanguage();
    MissionControl::SelectLanguage();
    const qm::Handle<qm::Object> self = objectHandle();
    DialogCaption::setKey(self, "Background/Logo/Name", "SETTING");
    DialogCaption::setKey(self, "Background/Music/Name", "Music");
    DialogCaption::setKey(self, "Background/Sound/Name", "Sound");
    DialogCaption::setKey(self, "Help/Label", "Help");
    DialogCaption::setKey(self, "Info/Label", "Info");
    // The login button belongs to the object two levels up, outside this dialog, but its caption
    // must change with the language too.
    if (auto above = object().parent())
        if (auto map = above->parent()) DialogCaption::setKey(map, "Button/ButtonLogin/Label", "LOGIN");
    // Builds paths such as "Sound/On" and "Sound/Off", so both switches need the same two child
    // names.
    for (const char* name : {kSound, kMusic}) {
        DialogCaption::setKey(self, std::string(name) + "/On", "ON");
        DialogCaption::setKey(self, std::string(name) + "/Off", "OFF");
    }
    // The marks follow the live audio flags rather than the toggles' positions.
    showMarks(kMusic, AudioControl::musicEnable);
    showMarks(kSound, AudioControl::soundEnable);
}

void DialogSetting::showMarks(std::string_view name, bool on) {
    const std::string prefix(name);
    // One mark is switched on as the other goes off; a switch that lacks either mark is left
    // without it.
    if (auto mark = object().child(prefix + "/On")) mark->setActive(on);
    if (auto mark = object().child(prefix + "/Off")) mark->setActive(!on);
}
