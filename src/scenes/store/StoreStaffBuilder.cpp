// The store's counters and members: each slot has its counter, its member standing behind it (a tap fixes a
// problem or opens the member's card), the badge over a member whose problem is being fixed, and the card
// with the member's name and level and the fire button; over them all, the fire confirmation.

#include <string>

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "scenes/store/StoreScenes.h"
#include "store/CustomerScript.h"
#include "store/EmployeeScript.h"
#include "store/StoreFigure.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::store {
namespace {

constexpr glm::vec2 kCounterSize{190.0f, 138.0f};
constexpr glm::vec2 kCardSize{250.0f, 128.0f};
constexpr int kBadgeDepth = 63;
// The cards and the confirmation each have a Panel of their own, so these depths rank them as
// wholes: the confirmation at 90 covers an open card at 72.
constexpr int kCardDepth = 72;
constexpr int kConfirmDepth = 90;

// Drawing order of a row: its member behind its counter; the rows nearer the front above.
int rowDepth(int row) {
    return CustomerScript::kDepthFigures + CustomerScript::kRowDepth * row;
}

// Wraps an action so that it runs only while the script still exists at the time of the click. It
// is a template so that lambdas with different captures, such as the slot number, can be passed
// directly.
template <class Action>
void bind(Handle<Button> button, Handle<EmployeeScript> staff, Action action) {
    button->onClick.add([staff, action] {
        if (staff) action(*staff);
    });
}

void card(Handle<Object> slotObject, Handle<EmployeeScript> staff, int slot) {
    // The slot's node stands at its counter, so the member's position is turned into an offset
    // first: staffAt - counterAt is (56, 24) for every slot, and the card ends up at (-94, 142)
    // from the counter.
    auto frame = look::node(slotObject, "KhungItem", staffAt(slot) - counterAt(slot) + glm::vec2(-150, 118));
    frame->add<Panel>()->setDepth(kCardDepth);
    look::picture(frame, "Paper", "Common/Ui/Card", kCardSize, {0, 0}, look::kDepthPanel);
    staff->cardNames[slot] = look::label(frame, "Name", look::Text::Body, "", {226, 40}, {0, 30});
    auto fire = look::button(frame, "BtnFire", look::ButtonKind::Back, {170, 58}, {0, -24});
    auto caption = look::label(fire->objectHandle(), "Label", look::Text::Caption, "", {150, 40}, {0, 3});
    caption->setDepth(look::kDepthContent + 2);
    // Unlike Staff_Click, this handler is given no slot, so the script itself has to know whose
    // card is open.
    bind(fire, staff, [](EmployeeScript& script) { script.FireStaff(); });
    staff->cards[slot] = frame;
    staff->txtFire[slot] = caption;
}

void slotObject(Handle<Object> parent, Handle<EmployeeScript> staff, int slot) {
    auto group = look::node(parent, "Employe" + std::to_string(slot), counterAt(slot));
    auto member = look::node(group, "Member", staffAt(slot) - counterAt(slot));
    // The member's node marks the feet. Raising the 142 px picture by half its height, 71, puts
    // its lower edge on that point.
    auto body = look::picture(member, "Body", "Store/Staff/sakura0/idle", kStaffSize, {0, kStaffSize.y / 2},
                              rowDepth(slot));
    auto motion = member->add<StoreFigure>();
    motion->body = body;
    staff->figures[slot] = motion;
    body->object().add<BoxCollider>(kStaffSize);
    auto tap = body->object().add<Button>();
    tap->setTarget(body);
    bind(tap, staff, [slot](EmployeeScript& script) { script.Staff_Click(slot); });
    // The counter is drawn 6 above its own member. CustomerScript::kRowDepth has to stay larger
    // than 6, or the next row's member would no longer be drawn over this counter.
    look::picture(group, "Counter", "Store/Counter", kCounterSize, {0, 0}, rowDepth(slot) + 6);
    // The badge floats 8 px above the top of the figure, at y 142 + 8 = 150 from the feet.
    staff->itemStaff[slot] = look::picture(member, "ItemStaff", "Store/Badge/sleep", {58, 58},
                                           {46, kStaffSize.y + 8}, kBadgeDepth);
    card(group, staff, slot);
}

// One confirmation serves all the slots. Its four texts start empty and are kept in a fixed order:
// 0 the title, 1 the question, 2 the OK button, 3 the cancel button.
void confirm(Handle<Object> uiRoot, Handle<EmployeeScript> staff) {
    auto popup = look::node(uiRoot, "PopupConfirm");
    popup->add<Panel>()->setDepth(kConfirmDepth);
    look::backdrop(popup, "Black");
    look::panel(popup, "Panel", {600, 330});
    staff->txtPopupConfirm[0] = look::ribbon(popup, "Ribbon", "", 440, {0, 160});
    staff->txtPopupConfirm[1] = look::label(popup, "TextShow", look::Text::Body, "", {500, 100}, {0, 30});
    auto ok = look::button(popup, EmployeeScript::kOk, look::ButtonKind::Go, {200, 74}, {120, -90}, "");
    auto cancel = look::button(popup, "Btn_Cancel", look::ButtonKind::Back, {200, 74}, {-120, -90}, "");
    staff->txtPopupConfirm[2] = ok->object().child("Label")->get<Label>();
    staff->txtPopupConfirm[3] = cancel->object().child("Label")->get<Label>();
    // Both buttons end in Popup_Fire, which receives the button's name to tell them apart, so the
    // strings passed here must stay in step with the ones it expects.
    bind(ok, staff, [](EmployeeScript& script) { script.Popup_Fire(EmployeeScript::kOk); });
    bind(cancel, staff, [](EmployeeScript& script) { script.Popup_Fire("Btn_Cancel"); });
    staff->popupConfirm = popup;
}

}  // namespace

// The handlers outlive this call, so the reference is turned into a handle that they can test. The
// slot number indexes the script's arrays and is also the row given to the layout functions.
void buildStaff(Handle<Object> parent, Handle<Object> uiRoot, EmployeeScript& staff) {
    Handle<EmployeeScript> self = staff.handleAs<EmployeeScript>();
    for (int slot = 0; slot < EmployeeScript::kSlots; ++slot) slotObject(parent, self, slot);
    confirm(uiRoot, self);
}

}  // namespace qm::scenes::store
