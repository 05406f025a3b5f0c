/*
 * Builds three object trees in code and registers each builder under a template name: the confirm
 * box, the sound manager's object and the plugin's dialogs. A builder receives a root that already
 * exists, gives it the UI layer and scale through makeUiRoot, hangs the widgets below it and
 * connects the buttons to the script it adds. The depth constants rank the trees against each
 * other: the confirm box at 600, the plugin dialogs at 950, the frame time at 990.
 */
#include "scenes/shell/ShellTemplates.h"

#include "devscripts/FPSDisplay.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "scenes/common/Look.h"
#include "scenes/shell/LoadingOverlayBuilder.h"
#include "shell/AudioControl.h"
#include "shell/DialogConfirm.h"
#include "shell/MobilePlugin.h"
#include "shell/PluginDialog.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::shell {
namespace {

using look::ButtonKind;
using look::Text;

// Half the 720 px screen height becomes one unit: 360 px * 1/360 = 1, so with the origin in the
// middle the top edge lies at y = 1.
constexpr float kUiRootScale = 1.0f / 360.0f;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kConfirmDepth = 600;
constexpr int kPluginDepth = 950;     // over the loading overlay: the platform's own windows
constexpr int kFrameTimeDepth = 990;  // the developer's frame time, over everything
constexpr glm::vec2 kConfirmSize{760.0f, 440.0f};
constexpr glm::vec2 kButtonSize{220.0f, 84.0f};

// A root in the UI camera's space whose children are 1 px a unit.
void makeUiRoot(Object& root) {
    root.setLayer(Camera::kUiLayer);
    root.setLocalScale(glm::vec3(kUiRootScale));
}

void buildConfirm(Object& root) {
    makeUiRoot(root);
    root.add<Panel>()->setDepth(kConfirmDepth);
    auto black = look::backdrop(root.handle(), "Black");
    black->setActive(false);
    auto main = look::panel(root.handle(), "Main", kConfirmSize)->objectHandle();
    look::ribbon(main, "Logo", "", 520.0f, {0, kConfirmSize.y / 2 - 10});
    look::label(main, "TextShow", Text::Body, "", {640, 200}, {0, 20});
    auto ok = look::button(main, "Ok", ButtonKind::Go, kButtonSize, {150, -140}, "OK", "LabelOK");
    auto cancel =
        look::button(main, "Cancel", ButtonKind::Back, kButtonSize, {-150, -140}, "Cancel", "LabelCancel");
    // The script is added before the click handlers because they capture its handle.
    auto self = root.add<DialogConfirm>();
    ok->onClick.add([self] { self->ButtonOk(); });
    cancel->onClick.add([self] { self->ButtonCancel(); });
    // The box starts both inactive and at scale zero, and its backdrop is inactive too, so a new
    // instance shows nothing until they are switched on and the box is scaled up.
    main->setLocalScale(glm::vec3(0.0f));
    main->setActive(false);
}

// The developer's frame-time line along the screen's top edge, left-aligned; its box is as tall as its font.
void buildFrameTime(Handle<Object> parent) {
    const glm::ivec4 rect = FPSDisplay::rect(kScreenWidth, kScreenHeight);
    const auto size = static_cast<float>(FPSDisplay::fontSize(kScreenHeight));
    const glm::vec2 box(static_cast<float>(rect.z), size * 1.3f);
    // The rect counts from the screen's top-left corner with y down, while the label is placed by
    // its middle, from the screen's middle with y up. For example, a rect at 0, 0 that is 1280
    // wide with a font of 20 gives a box of 1280 by 26 at (0, 347).
    const glm::vec2 at(rect.x + box.x / 2 - kScreenWidth / 2.0f, kScreenHeight / 2.0f - rect.y - box.y / 2);
    auto holder = look::node(parent, "FPSDisplay");
    holder->add<Panel>()->setDepth(kFrameTimeDepth);
    auto line = look::label(holder, "Line", Text::Small, "", box, at);
    line->setFontSize(size);
    line->setAlign(Label::Align::Left);
    line->setVerticalAlign(Label::VerticalAlign::Top);
    line->setColor(FPSDisplay::kColor);
    holder->add<FPSDisplay>()->line = line;
}

void buildAudioControl(Object& root) {
    root.setName("AudioControl");
    makeUiRoot(root);
    root.add<AudioSource>();
    root.add<AudioControl>()->Audios = AudioControl::bakedClips();
    // Both are built as children of this root, so they inherit its scale and can be laid out in
    // px.
    buildLoadingOverlay(root.handle());
    buildFrameTime(root.handle());
}

void buildPluginDialog(Object& root) {
    root.setName("NativeDialog");
    makeUiRoot(root);
    root.add<Panel>()->setDepth(kPluginDepth);
    // The question and the toast are separate branches of the root, so either can be shown without
    // the other; the dimming backdrop belongs to the question alone. Each branch has a child named
    // "Message", so a lookup by that name has to start from the right branch.
    auto question = look::node(root.handle(), "Question");
    look::backdrop(question, "Black", 0.5f);
    auto main = look::panel(question, "Main", {680, 360})->objectHandle();
    look::label(main, "Title", Text::Heading, "", {560, 50}, {0, 110});
    look::label(main, "Message", Text::Body, "", {560, 120}, {0, 20});
    auto dialog = root.add<PluginDialog>();
    auto ok = look::button(main, "Ok", ButtonKind::Go, kButtonSize, {140, -110}, "OK");
    auto cancel = look::button(main, "Cancel", ButtonKind::Back, kButtonSize, {-140, -110}, "Cancel");
    ok->onClick.add([dialog] { dialog->Ok(); });
    cancel->onClick.add([dialog] { dialog->Cancel(); });
    auto toast = look::picture(root.handle(), "Toast", "Common/Ui/Pill", {640, 70}, {0, -270});
    look::label(toast->objectHandle(), "Message", Text::Caption, "", {600, 50});
}

}  // namespace

// This only stores the builders; a tree is made when its template is instantiated. It therefore
// has to run before the loading scene asks for kAudioControlTemplate.
void registerTemplates() {
    Templates::add(DialogConfirm::kTemplate, buildConfirm);
    Templates::add(kAudioControlTemplate, buildAudioControl);
    Templates::add(MobilePlugin::kDialogTemplate, buildPluginDialog);
}

}  // namespace qm::scenes::shell
