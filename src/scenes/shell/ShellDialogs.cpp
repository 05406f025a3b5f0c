/*
 * Builds the settings and rate dialogs, and registers and places all four general dialogs. Each
 * builder fills an empty root with a panel, the dialog's component and its controls, then wires
 * the controls to that component and leaves the dialog closed. The builders are stored as
 * templates under fixed names, and the placing functions register them before making copies under
 * the given holder. Help and information have their builders elsewhere but share this path.
 */
#include "scenes/shell/ShellDialogs.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "scenes/common/Look.h"
#include "shell/DialogSetting.h"
#include "shell/DialogShare.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Toggle.h"
#include "ui/UiSprite.h"

namespace qm::scenes::shell {
namespace {

using look::ButtonKind;
using look::Text;

constexpr glm::vec2 kSettingSize{640.0f, 560.0f};
constexpr glm::vec2 kSwitchSize{128.0f, 64.0f};
constexpr glm::vec2 kMarkBox{58.0f, 36.0f};
constexpr float kMarkX =
    27.0f;  // the ON and OFF words sit in the half of the switch that the knob leaves free
constexpr glm::vec2 kCloseSize{72.0f, 76.0f};
constexpr glm::vec2 kWideButton{250.0f, 84.0f};
constexpr glm::vec2 kButtonSize{230.0f, 84.0f};
constexpr float kIconSize = 56.0f;
constexpr float kRowMusic = 130.0f, kRowSound = 40.0f, kRowLanguage = -50.0f;
constexpr glm::vec2 kShareSize{640.0f, 440.0f};

Handle<Object> closeButton(Handle<Object> parent, glm::vec2 at) {
    return look::button(parent, "Close", ButtonKind::Close, kCloseSize, at, {}, {})->objectHandle();
}

// A switch: the "off" track with the "on" track over it while on, and, when asked, the words "On" and "Off"
// that the dialog shows and hides itself.
Handle<Toggle> switchControl(Handle<Object> parent, std::string name, glm::vec2 at, bool words) {
    // The name is moved into the track's object, so the switch is found under its parent by that
    // name.
    auto track = look::picture(parent, std::move(name), "Common/Ui/ToggleOff", kSwitchSize, at);
    Object& body = track->object();
    body.add<BoxCollider>(kSwitchSize);
    auto lit = look::picture(body.handle(), "TrackOn", "Common/Ui/ToggleOn", kSwitchSize, {0, 0},
                             look::kDepthContent + 1);
    if (words) {
        look::label(body.handle(), "On", Text::Counter, "ON", kMarkBox, {-kMarkX, 1});
        look::label(body.handle(), "Off", Text::Counter, "OFF", kMarkBox, {kMarkX, 1});
    }
    auto toggle = body.add<Toggle>();
    // The toggle shows the lit track while on; the unlit track beneath it stays visible at all
    // times, so no swap is needed.
    toggle->setCheckmark(lit);
    return toggle;
}

// A row of the settings panel: an icon and a name on the left.
void settingRow(Handle<Object> panel, const char* name, const char* icon, float y) {
    auto row = look::node(panel, name, {0, y});
    look::picture(row, "Icon", icon, glm::vec2(kIconSize), {-240, 0});
    auto caption = look::label(row, "Name", Text::Heading, name, {210, 50}, {-95, 0});
    caption->setAlign(Label::Align::Left);
}

// A go-on button with an icon before its caption.
Handle<Button> iconCaptionButton(Handle<Object> parent, const char* name, const char* icon, glm::vec2 at) {
    auto made = look::button(parent, name, ButtonKind::Go, kWideButton, at, name);
    look::picture(made->objectHandle(), "Icon", icon, glm::vec2(48.0f), {-84, 3}, look::kDepthText - 1);
    auto caption = made->object().child("Label")->get<Label>();
    caption->setSize({150, 56});
    caption->object().setLocalPosition({24, 3, 0});
    return made;
}

}  // namespace

void buildDialogSetting(Object& root) {
    root.add<Panel>()->setDepth(kSettingDepth);
    auto self = root.add<DialogSetting>();
    auto background = look::panel(root.handle(), "Background", kSettingSize)->objectHandle();
    // The returned object is renamed after creation. The spelling is "Name" here and "name" in the
    // rate dialog, and lookups by name depend on it.
    look::ribbon(background, "Logo", "", 460.0f, {0, kSettingSize.y / 2 - 6})->object().setName("Name");
    // The row and its switch bear the same name but have different parents: the row is under
    // "Background", the switch under the root. A lookup must start from the right one.
    settingRow(background, DialogSetting::kMusic, "Common/Icon/Music", kRowMusic);
    settingRow(background, DialogSetting::kSound, "Common/Icon/Sound", kRowSound);
    look::picture(background, "LanguageIcon", "Common/Icon/Language", glm::vec2(kIconSize),
                  {-240, kRowLanguage});
    // Each language is written in its own words, so these two are the same in both tables.
    look::label(background, "English", Text::Body, "English", {140, 44}, {-125, kRowLanguage})
        ->setAlign(Label::Align::Right);
    look::label(background, "Vietnamese", Text::Body, "Tiếng Việt", {150, 44}, {205, kRowLanguage})
        ->setAlign(Label::Align::Left);

    auto music = switchControl(root.handle(), DialogSetting::kMusic, {170, kRowMusic}, true);
    auto sound = switchControl(root.handle(), DialogSetting::kSound, {170, kRowSound}, true);
    // This switch chooses between two languages, not on and off, so it goes without the ON and OFF
    // words.
    auto language = switchControl(root.handle(), DialogSetting::kLanguage, {56, kRowLanguage}, false);
    music->onChange.add([self] { self->MusicButton(); });
    sound->onChange.add([self] { self->SoundButton(); });
    language->onChange.add([self] { self->LanguageButton(); });

    auto help = iconCaptionButton(root.handle(), "Help", "Common/Icon/Help", {-140, -175});
    auto info = iconCaptionButton(root.handle(), "Info", "Common/Icon/Info", {140, -175});
    help->onClick.add([self] { self->ButtonHelp(); });
    info->onClick.add([self] { self->ButtonInfo(); });
    auto close = closeButton(root.handle(), {kSettingSize.x / 2 - 26, kSettingSize.y / 2 - 26});
    close->get<Button>()->onClick.add([self] { self->HideDialogSetting(); });
    // The social-network caption of the layout; the map's own login button carries the real one.
    auto fb = look::node(root.handle(), "Fb");
    look::label(fb, "Label", Text::Caption, "", {200, 50});
    fb->setActive(false);
    // The whole root is scaled to 0, unlike the other dialogs, which scale "Main" beneath a
    // separate backdrop.
    root.setLocalScale(glm::vec3(0.0f));
}

void buildDialogShare(Object& root) {
    root.add<Panel>()->setDepth(kShareDepth);
    auto self = root.add<DialogShare>();
    look::backdrop(root.handle(), "BgBlack")->setActive(false);
    auto main = look::node(root.handle(), "Main");
    auto background = look::panel(main, "BackGround", kShareSize)->objectHandle();
    look::ribbon(background, "Logo", "", 440.0f, {0, kShareSize.y / 2 - 6})->object().setName("name");
    auto stars = look::node(main, "Stars", {0, 100});
    // Five stars at x = -172, -86, 0, 86 and 172; the middle one (i = 2) is larger and raised by
    // 8.
    for (int i = 0; i < 5; ++i)
        look::picture(stars, "Star" + std::to_string(i + 1), "Common/Icon/Star", glm::vec2(i == 2 ? 84 : 68),
                      {(i - 2) * 86.0f, i == 2 ? 8.0f : 0.0f});
    look::label(main, "Content", Text::Body, "", {520, 110}, {0, -10});
    auto rate = look::button(main, "Rate", ButtonKind::Go, kButtonSize, {135, -145}, "");
    auto nothank = look::button(main, "Nothank", ButtonKind::Back, kButtonSize, {-135, -145}, "");
    rate->onClick.add([self] { self->ButtonRate(); });
    nothank->onClick.add([self] { self->ButtonNothank(); });
    main->setLocalScale(glm::vec3(0.0f));
    main->setActive(false);
}

void registerDialogTemplates() {
    // The settings template stands for all four, which holds because they are always added
    // together. A further template belongs below this check, in the same group.
    if (Templates::has(kDialogSettingTemplate)) return;
    Templates::add(kDialogSettingTemplate, buildDialogSetting);
    Templates::add(kDialogHelpTemplate, buildDialogHelp);
    Templates::add(kDialogInfoTemplate, buildDialogInfo);
    Templates::add(kDialogShareTemplate, buildDialogShare);
}

// Registration comes first because the copies are made by template name. All four land under the
// same holder, as their lookups of one another require.
void placeGeneralDialogs(Handle<Object> holder) {
    registerDialogTemplates();
    Templates::instantiate(kDialogSettingTemplate, holder);
    Templates::instantiate(kDialogHelpTemplate, holder);
    Templates::instantiate(kDialogInfoTemplate, holder);
    Templates::instantiate(kDialogShareTemplate, holder);
}

// Registers all four templates although it makes one dialog, so a later placeGeneralDialogs finds
// them ready.
Handle<Object> placeHelpDialog(Handle<Object> holder) {
    registerDialogTemplates();
    return Templates::instantiate(kDialogHelpTemplate, holder);
}

}  // namespace qm::scenes::shell
