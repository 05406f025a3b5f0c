// The factory's two confirmations under "UI Root": selling a machine (with the refund shown) and unlocking a
// slot for a diamond. Each opens by its state "Visible" and closes by "Invisible", whose end hides it.

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "factory/PanelComfirmController.h"
#include "factory/PanelComfirmUnlockController.h"
#include "scenes/common/Look.h"
#include "scenes/factory/FactoryScenes.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::factory {
namespace {

using look::ButtonKind;
using look::Text;

// Centred, the panel's top edge is at y = 200, so the ribbon at 190 straddles it. The buttons at x
// = -130 and 130 reach from 25 to 235 on either side, which leaves 50 px between them and keeps
// them inside the panel's 310.
constexpr glm::vec2 kPanel{620.0f, 400.0f};
constexpr glm::vec2 kButton{210.0f, 84.0f};
constexpr float kOpenSeconds = 0.4f;

// Made on the first call and shared by both dialogs, so it must hold nothing that belongs to one
// of them; what differs is bound to each Animator in `finish`. The clips find their target by the
// name "Main", so each dialog needs a child of that name.
ControllerPtr dialogStates() {
    static ControllerPtr states = [] {
        auto show = std::make_shared<AnimationClip>();
        // Grows past full size, 1.08 at 0.28 s, and settles to 1 at 0.4 s.
        show->scale("Main",
                    {Keyframe(0.0f, 0.0f), Keyframe(kOpenSeconds * 0.7f, 1.08f, Interpolation::Smooth),
                     Keyframe(kOpenSeconds, 1.0f)});
        auto hide = std::make_shared<AnimationClip>();
        // Swells to 1.08 at 0.12 s, then shrinks to nothing at 0.4 s. The event name has to match
        // the one that `finish` listens for.
        hide->scale("Main", {Keyframe(0.0f, 1.0f), Keyframe(kOpenSeconds * 0.3f, 1.08f),
                             Keyframe(kOpenSeconds, 0.0f, Interpolation::Smooth)})
            .endEvent("DestroyGameObj");
        auto made = std::make_shared<AnimatorController>();
        made->state(FactoryConfirmation::kVisible, show).state(FactoryConfirmation::kInvisible, hide);
        return ControllerPtr(made);
    }();
    return states;
}

Handle<Object> dialog(Handle<Object> uiRoot, const char* name) {
    auto root = look::node(uiRoot, name);
    root->setTag(name);
    // The backdrop is a sibling of "Main", so it keeps covering the screen while "Main" scales.
    look::backdrop(root, "Black");
    look::node(root, "Main");
    return root;
}

// A template, since all it asks of a controller is the three methods called below. The callbacks
// hold handles and test them first, so a press or event that comes after the controller is gone
// does nothing.
template <class Controller>
void finish(Handle<Object> root, Handle<Controller> self, Handle<Button> ok, Handle<Button> cancel) {
    ok->onClick.add([self] {
        if (self) self->OKButton_Click();
    });
    cancel->onClick.add([self] {
        if (self) self->CancelButton_Click();
    });
    root->add<Animator>(dialogStates())->on("DestroyGameObj", [self] {
        if (self) self->DestroyGameObj();
    });
    root->setLayer(Camera::kUiLayer);
    root->setActive(false);
}

void buildSell(Handle<Object> uiRoot) {
    auto root = dialog(uiRoot, "PanelComfirm");
    auto main = root->child("Main");
    // The root is inactive while the controller is added and its labels are filled, so the slots
    // are set before the dialog first shows.
    root->setActive(false);
    auto self = root->add<PanelComfirmController>();
    look::panel(main, "Panel", kPanel);
    self->labelComfirm[0] = look::ribbon(main, "Ribbon", "", 460, {0, 190});
    // The slots do not follow the layout: 0 is the title, 1 OK, 2 cancel and 3 the question. The
    // unlock dialog numbers its own differently.
    self->labelComfirm[3] = look::label(main, "Question", Text::Body, "", {520, 100}, {0, 70});
    // Depth 11 puts the row above the panel at 10 and below the coin at 20.
    auto refund = look::picture(main, "Refund", "Common/Ui/Row", {300, 84}, {0, -30}, look::kDepthPanel + 1);
    look::picture(refund->objectHandle(), "Coin", "Common/Icon/Coin", {60, 60}, {-95, 0});
    self->labelCoin = look::label(refund->objectHandle(), "Value", Text::Heading, "", {170, 56}, {30, 0});
    auto ok = look::button(main, "Ok", ButtonKind::Go, kButton, {130, -135}, "", "Label");
    auto cancel = look::button(main, "Cancel", ButtonKind::Back, kButton, {-130, -135}, "", "Label");
    // `button` returns no caption handle, so it is found by name, which must equal the caption
    // name passed above.
    self->labelComfirm[1] = ok->object().child("Label")->get<Label>();
    self->labelComfirm[2] = cancel->object().child("Label")->get<Label>();
    finish(root, self, ok, cancel);
}

void buildUnlock(Handle<Object> uiRoot) {
    auto root = dialog(uiRoot, "PanelComfirmUnlock");
    auto main = root->child("Main");
    root->setActive(false);
    auto self = root->add<PanelComfirmUnlockController>();
    look::panel(main, "Panel", kPanel);
    self->arrayLabel[0] = look::ribbon(main, "Ribbon", "", 460, {0, 190});
    // Here 1 is the question, 2 OK and 3 cancel, unlike in the sell dialog.
    self->arrayLabel[1] = look::label(main, "Question", Text::Body, "", {520, 100}, {0, 70});
    auto price = look::picture(main, "Price", "Common/Ui/Row", {300, 84}, {0, -30}, look::kDepthPanel + 1);
    look::picture(price->objectHandle(), "Diamond", "Common/Icon/Diamond", {60, 60}, {-60, 0});
    // The price is fixed text; no controller slot receives this label.
    look::label(price->objectHandle(), "Value", Text::Heading, "1", {80, 56}, {30, 0});
    auto ok = look::button(main, "Ok", ButtonKind::Go, kButton, {130, -135}, "", "Label");
    auto cancel = look::button(main, "Cancel", ButtonKind::Back, kButton, {-130, -135}, "", "Label");
    self->arrayLabel[2] = ok->object().child("Label")->get<Label>();
    self->arrayLabel[3] = cancel->object().child("Label")->get<Label>();
    finish(root, self, ok, cancel);
}

}  // namespace

// A second call on the same root would add another pair with the same names and tags.
void buildConfirmations(Handle<Object> uiRoot) {
    buildSell(uiRoot);
    buildUnlock(uiRoot);
}

}  // namespace qm::scenes::factory
